// How long the program takes from its start to the main window shown, against an empty Qt
// window of the same size started the same way. Each start is a fresh process of this program
// (`bench_startup program` or `bench_startup empty`) that reports the time from its spawn to
// the end of its window's first paint and ends there. The two are started alternately, many
// rounds, and the figure is the median of the per-round ratios, so that a shared machine's
// drift touches both sides of each ratio alike.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_startup [rounds]

#include "builtinpictures.h"
#include "classicapplication.h"
#include "controls.h"
#include "forms.h"
#include "unit1.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// Ends the process right after the first paint of the window it watches, writing the
/// nanoseconds since `spawned` (the parent's clock at the spawn) to standard output.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(long long spawned) : spawned_(spawned) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Queued: the window's controls paint in the same pass, after the window itself.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    std::printf("%lld\n", nowNanoseconds() - spawned_);
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    long long spawned_;
};

/// One start, in this process: the program's own start-up, or an empty window.
int child(const char* self, bool program, long long spawned) {
    FirstPaint watcher(spawned);
    if (program) {
        // As the program's entry does it: the pictures' decoding started, the application
        // object with the classic look and Qt's German texts, then the five windows.
        builtin::startDecoding();
        const ms::toolkit::ClassicApplication application(const_cast<char*>(self));
        createForms();
        Form1->installEventFilter(&watcher);
        Form1->show();
        return QApplication::exec();
    }
    int qtArgc = 1;
    char* qtArgv[] = {const_cast<char*>(self), nullptr};
    QApplication application(qtArgc, qtArgv);
    QWidget empty;
    // The main window's client area: 759 × 595 outside, less a classic frame.
    empty.resize(ms::toolkit::clientSizeFor(QSize(759, 595)));
    empty.installEventFilter(&watcher);
    empty.show();
    return QApplication::exec();
}

/// Spawns `self mode <now>` and returns the seconds it reports, or a negative number.
double startOnce(const char* self, const char* mode) {
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string spawned = std::to_string(nowNanoseconds());
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode),
                    const_cast<char*>(spawned.c_str()), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buffer[64];
    ssize_t n = 0;
    while (!failed && (n = read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || out.empty())
        return -1;
    return std::strtod(out.c_str(), nullptr) * 1e-9;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 3)
        return child(argv[0], std::strcmp(argv[1], "program") == 0,
                     std::strtoll(argv[2], nullptr, 10));

    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const char* self = "/proc/self/exe";
    char path[4096];
    const ssize_t len = readlink(self, path, sizeof path - 1);
    if (len <= 0)
        return 1;
    path[len] = '\0';

    std::vector<double> programs;
    std::vector<double> empties;
    std::vector<double> ratios;
    for (int i = 0; i < rounds; ++i) {
        // Alternate which side starts first within a round.
        double program = 0;
        double empty = 0;
        if (i % 2 == 0) {
            program = startOnce(path, "program");
            empty = startOnce(path, "empty");
        } else {
            empty = startOnce(path, "empty");
            program = startOnce(path, "program");
        }
        if (program <= 0 || empty <= 0) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        programs.push_back(program);
        empties.push_back(empty);
        ratios.push_back(program / empty);
    }
    std::printf("Start-up to the main window shown (median of %d alternating rounds)\n", rounds);
    std::printf("  empty window %8.1f ms\n", median(empties) * 1e3);
    std::printf("  main window  %8.1f ms\n", median(programs) * 1e3);
    std::printf("  main / empty %8.3f (median of the per-round ratios)\n", median(ratios));
    return 0;
}
