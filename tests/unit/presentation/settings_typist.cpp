// Types notes into the real settings store, one keystroke at a time, and says after each one
// that it is done; the crash test kills it with SIGKILL at a moment of its choosing.
#include "presentation/settings/json_preference_store.h"
#include "presentation/settings/user_settings.h"
#include "typed_notes.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    lexavo::JsonPreferenceStore store(QString::fromLocal8Bit(argv[1]));
    lexavo::UserSettings settings(store);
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
