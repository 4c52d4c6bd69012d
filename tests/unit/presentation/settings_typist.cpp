// Types notes into the real settings store, one keystroke at a time, and says after each one
// that it is done; the crash test kills it with SIGKILL at a moment of its choosing. Asked to
// rewrite, it first says which rewrite it found stored, then replaces the whole notes again and
// again: long journal lines, which a kill can leave unfinished.
#include "presentation/settings/json_preference_store.h"
#include "presentation/settings/user_settings.h"
#include "typed_notes.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

namespace {

int rewrite(lexavo::UserSettings &settings) {
    const std::optional<int> found = RewrittenNotes::number(settings.notepadText());
    std::printf("loaded %d\n", found.value_or(-1));
    std::fflush(stdout);
    for (int n = found.value_or(0) + 1;; ++n) {
        settings.setNotepadText(RewrittenNotes::text(n));
        QCoreApplication::processEvents();
        std::printf("%d\n", n);
        std::fflush(stdout);
        // A pause now and then lets the settings file catch up, as it does between bursts.
        QThread::usleep(n % 50 == 0 ? 300000 : 1000);
    }
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    lexavo::JsonPreferenceStore store(QString::fromLocal8Bit(argv[1]));
    lexavo::UserSettings settings(store);
    if (qstrcmp(argv[2], "rewrite") == 0)
        return rewrite(settings);
    const int keystrokes = QByteArray(argv[2]).toInt();
    TypedNotes notes;
    while (notes.keystrokes() < keystrokes) {
        notes.press();
        settings.setNotepadText(notes.text());
        // Let the store's background writes report back, as the app's event loop would.
        QCoreApplication::processEvents();
        std::printf("%d\n", notes.keystrokes());
        std::fflush(stdout);
        // A fast typist who stops now and then, so that kills land between and during writes.
        QThread::usleep(notes.keystrokes() % 500 == 0 ? 300000 : 500);
    }
    return 0;
}
