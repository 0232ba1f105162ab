#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

// An X server on a free display, for as long as this lives.
class VirtualDesktop {
public:
    VirtualDesktop()
    {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("cannot make a pipe");
        if ((server = fork()) == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "640x400x24",
                   "-noreset", nullptr);
            _exit(1);
        }
        close(ends[1]);
        // The server writes its number and a line break once it is ready.
        std::string display = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            display += digit;
        close(ends[0]);
        setenv("DISPLAY", display.c_str(), 1);
    }

    ~VirtualDesktop()
    {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

private:
    pid_t server = 0;
};
