// The headless race program as the README shows it: started from any folder with no resources
// folder named, it finds the game's own data beside itself.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <string>

TEST(TarvoRaceProgram, TheReadmeExampleRunsWithoutNamingTheResources)
{
	std::string folder = ::testing::TempDir();
	std::string command = "cd '" + folder + "' && env -u TARVO_RESOURCES_DIR '" TARVO_RACE_PROGRAM
	                      "' --track 2 --formula 1 --level 0 --laps 3 --cars 7 --seed 1 2>&1";
	FILE* out = popen(command.c_str(), "r");
	ASSERT_NE(out, nullptr);
	std::string text;
	char buffer[512];
	while (fgets(buffer, sizeof(buffer), out)) text += buffer;
	int status = pclose(out);
	ASSERT_TRUE(WIFEXITED(status)) << text;
	EXPECT_EQ(WEXITSTATUS(status), 0) << text;
	EXPECT_NE(text.find("Track 2 "), std::string::npos) << text;
	EXPECT_NE(text.find("  1. car "), std::string::npos) << text;
	EXPECT_EQ(text.find("could not read"), std::string::npos) << text;
}
