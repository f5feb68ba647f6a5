// The online tests' stand-in web server (online_test_server.py) on 127.0.0.1, and the folders
// the updater writes to (data folder, Desktop) pointed into the test's own temporary folder.
#ifndef ONLINE_TEST_SERVER_H
#define ONLINE_TEST_SERVER_H

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include <vector>

#include "Engine/LNX/EngHttpGet_LNX.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "tests/Engine/LNX/HttpTestServer.h"

// A certificate of its own for the https stand-in, made once per test process in its temporary
// folder; "" when it cannot be made.
inline std::string OnlineTestCertificate(std::string *key)
{
	std::string top = getenv("TEST_TMPDIR") ? getenv("TEST_TMPDIR") : "/tmp";
	std::string cert = top + "/stand-in-cert.pem";
	*key = top + "/stand-in-key.pem";
	struct stat info;
	if (stat(cert.c_str(), &info) != 0)
	{
		std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
		                      "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
		                      *key + "' -out '" + cert + "' >/dev/null 2>&1";
		if (system(command.c_str()) != 0)
			return "";
	}
	return cert;
}

inline std::vector<std::string> OnlineTestServerArguments(bool tls)
{
	if (!tls)
		return {};
	std::string key, cert = OnlineTestCertificate(&key);
	// The program trusts the stand-in's own certificate in place of the system's.
	EngHttpSetTrustedCertificates_LNX(cert.c_str());
	return {"--tls", cert, key};
}

// The stand-in of the maker's web server: version checks, downloads and transfers; with tls it
// speaks https only, as the maker's server does for the updater.
class OnlineTestServer : public HttpTestServer
{
public:
	explicit OnlineTestServer(bool tls = false)
	    : HttpTestServer("tests/Multi_Engine/online_test_server.py", OnlineTestServerArguments(tls)), m_tls(tls)
	{
	}
	std::string Base() const { return m_tls ? "https://127.0.0.1:" + std::to_string(Port()) : Address(); }
	std::string Url(const std::string &path) const { return Base() + path; }
	// The same server named with plain http, which the updater must refuse.
	std::string PlainBase() const { return Address(); }

private:
	bool m_tls;
};

// Points HOME, the XDG Desktop and the data folder into the test's temporary folder; must run
// before anything asks for the Desktop (GLib keeps the first answer). Returns the Desktop path.
inline std::string OnlineTestPrepareFolders()
{
	std::string top = getenv("TEST_TMPDIR") ? getenv("TEST_TMPDIR") : "/tmp/";
	if (top.back() != '/')
		top += "/";
	std::string home = top + "home";
	std::string desktop = home + "/Desktop";
	std::string config = top + "config";
	mkdir(home.c_str(), 0700);
	mkdir(desktop.c_str(), 0700);
	mkdir(config.c_str(), 0700);
	setenv("HOME", home.c_str(), 1);
	setenv("XDG_CONFIG_HOME", config.c_str(), 1);
	setenv("XDG_DATA_HOME", (top + "data").c_str(), 1);
	FILE *dirs = fopen((config + "/user-dirs.dirs").c_str(), "w");
	if (dirs)
	{
		fprintf(dirs, "XDG_DESKTOP_DIR=\"%s\"\n", desktop.c_str());
		fclose(dirs);
	}
	PrefFolderSetup("Tarvo Tarvo", 0, "LogFile.txt", 1);
	return desktop;
}

#endif
