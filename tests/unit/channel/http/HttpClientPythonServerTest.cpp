/*
 * Starts Python's http.server as a child process, reads the port it got from its output, fetches
 * one file that exists and one that does not, then stops the child and deletes the directory.
 */
#include "channel/http/HttpClient.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

// The client against a real server: python3 -m http.server on a free loopback port serving a
// scratch directory. Skipped when python3 is not on the path.
TEST(HttpClientTest, FetchesAFileFromPythonsHttpServer) {
    if (system("python3 -c pass >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 not available";
    char dir[] = "/tmp/tremvale-http-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string page = "NPTS= 5, DT= 0.01 SEC\n0 1 3 2 5\n";
    std::ofstream(std::string(dir) + "/rec.AT2") << page;

    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        // Port 0 lets the system pick a free one, and -u keeps the line that names it from waiting
        // in Python's buffer.
        execlp("python3", "python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", dir,
               static_cast<char *>(nullptr));
        // Reached only if execlp fails; _exit leaves without running the parent's exit handlers in
        // the child.
        _exit(127);
    }
    // With its own write end closed, the parent's fgets meets end of file if the child dies,
    // instead of blocking forever.
    close(out[1]);
    // "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
    FILE *lines = fdopen(out[0], "r");
    char line[512];
    int port = 0;
    while (port == 0 && fgets(line, sizeof(line), lines) != nullptr) {
        const char *at = strstr(line, " port ");
        if (at != nullptr)
            port = atoi(at + 6);
    }
    ASSERT_GT(port, 0);

    char *body = nullptr;
    int status = 0;
    int result = httpRequest("127.0.0.1", "/rec.AT2", port, &body, &status);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(std::string(body ? body : ""), page);
    delete[] body;
    body = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_EQ(httpGet("127.0.0.1", "/missing.AT2", port, &body), -2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("answered 404"), std::string::npos);

    kill(pid, SIGTERM);
    // Reaps the child, so no zombie remains.
    waitpid(pid, nullptr, 0);
    fclose(lines);
    system((std::string("rm -rf ") + dir).c_str());
}
