// An Xvfb of a test program's own, for tests that use state the whole X server shares (the
// clipboard, the pointer) and so must not meet the tests running beside them. It is started once
// per program, before anything opens a display, and ended by its process id at exit.
#ifndef PRIVATE_X_SERVER_H
#define PRIVATE_X_SERVER_H

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace private_x
{
struct Server
{
  pid_t pid = -1;
  pid_t owner = -1;  // forked children that exit normally must leave the server running
  bool Start()
  {
    owner = getpid();
    int fds[2];
    if (pipe(fds) != 0)
      return false;
    pid = fork();
    if (pid == 0)
    {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "+extension", "GLX",
             "-nolisten", "tcp", (char*)nullptr);
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
      number += c;
    close(fds[0]);
    if (number.empty())
      return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
  }
  ~Server()
  {
    if (pid > 0 && getpid() == owner)
    {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

// Points DISPLAY at the program's own server, starting it the first time.
inline bool Use()
{
  static Server server;
  static bool started = server.Start();
  return started;
}
}  // namespace private_x

#endif
