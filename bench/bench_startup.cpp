// How long the program takes from its start to the main window shown, against an empty Qt
// window of the same size started the same way. Each start is a fresh process of this program
// (`bench_startup program`, `bench_startup empty` or `bench_startup text`) that reports the time
// from its spawn to the end of its window's first paint and ends there. The starts are
// interleaved, many rounds, and each figure is the median of the per-round ratios, so that a
// shared machine's drift touches both sides of each ratio alike.
//
// The third start, the empty window with one line of text, shows what the first text alone
// costs (the desktop's font configuration, Qt's font set-up, one line laid out and drawn):
// every window that shows text pays it, however few controls it has.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_startup [rounds]

#include "builtinpictures.h"
#include "classicapplication.h"
#include "controls.h"
#include "forms.h"
#include "unit1.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <string_view>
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

/// One start, in this process: the program's own start-up, an empty window, or the empty
/// window with one line of text in the program's font.
int child(const char* self, std::string_view mode, long long spawned) {
    FirstPaint watcher(spawned);
    if (mode == "program") {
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
    if (mode == "text") {
        // The least any window with text pays: the font configuration, the font set-up and
        // one line laid out and drawn.
        auto* line = new QLabel(QStringLiteral("Massenspektrograph"), &empty);
        line->setFont(ms::toolkit::classicFont(QStringLiteral("Liberation Sans"), 11, true));
        line->move(8, 8);
    }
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
        return child(argv[0], argv[1], std::strtoll(argv[2], nullptr, 10));

    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const char* self = "/proc/self/exe";
    char path[4096];
    const ssize_t len = readlink(self, path, sizeof path - 1);
    if (len <= 0)
        return 1;
    path[len] = '\0';

    std::vector<double> programs;
    std::vector<double> empties;
    std::vector<double> texts;
    std::vector<double> ratios;
    std::vector<double> textRatios;
    for (int i = 0; i < rounds; ++i) {
        // The three starts of a round, in an order that turns from round to round.
        const char* modes[] = {"program", "empty", "text"};
        std::rotate(std::begin(modes), std::begin(modes) + i % 3, std::end(modes));
        double program = 0;
        double empty = 0;
        double text = 0;
        for (const char* mode : modes) {
            const double seconds = startOnce(path, mode);
            if (seconds <= 0) {
                std::fprintf(stderr, "a start failed\n");
                return 1;
            }
            (std::strcmp(mode, "program") == 0 ? program
             : std::strcmp(mode, "empty") == 0 ? empty
                                               : text) = seconds;
        }
        programs.push_back(program);
        empties.push_back(empty);
        texts.push_back(text);
        ratios.push_back(program / empty);
        textRatios.push_back(text / empty);
    }
    std::printf("Start-up to the main window shown (median of %d rounds, the starts interleaved)\n",
                rounds);
    std::printf("  empty window             %8.1f ms\n", median(empties) * 1e3);
    std::printf("  empty window, one text   %8.1f ms\n", median(texts) * 1e3);
    std::printf("  main window              %8.1f ms\n", median(programs) * 1e3);
    std::printf("  main / empty             %8.3f (median of the per-round ratios)\n",
                median(ratios));
    std::printf("  one text / empty         %8.3f (what the first text alone costs)\n",
                median(textRatios));
    return 0;
}
