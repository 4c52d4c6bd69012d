/*
 * Drives external speech tools, one process at a time, to turn a folder of raw recordings and
 * their sentences into a stored voice transform. The manifest is checked first; then a working
 * copy of the acoustic model, a control file, transcripts and a small dictionary are written into
 * the folder. The tools extract features, align them with the sentences and estimate the
 * transform, which is parsed and saved under the adapter's result name together with a fingerprint
 * of the model. Each step reads files that earlier ones left in the folder, so the order is fixed,
 * and the first failure ends the run.
 */
#include "voice_adapter.h"

#include "senone_dump.h"
#include "voice_transform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <csignal>
#include <sys/prctl.h>

namespace lexavo::server {

namespace {

// Samples are 16 bits wide, so one second of audio is 32,000 bytes. Both the size limits in
// readManifest and the rate given to the feature extractor rest on this value.
constexpr int sampleRate = 16000;

// One line of the manifest once checked: a bare file name inside the folder and the sentence as
// lower-case words without punctuation.
struct Recording {
    QString file;
    QStringList words;
};

// Runs one tool to its end inside `folder`, handing each line it prints to `onLine`. The tools
// die with the helper that runs them.
bool runTool(const QString &program, const QStringList &arguments, const QString &folder,
             const std::function<void(const QByteArray &)> &onLine, QString *error) {
    QProcess process;
    // The tools are given relative names such as "features" and "recordings.ctl", which resolve
    // only because they start in this folder.
    process.setWorkingDirectory(folder);
    // Error output is merged in so that it also reaches `onLine` and the tail quoted on failure.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // This runs in the forked child before the tool is loaded, and the setting survives the exec.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        *error = QStringLiteral("%1 did not start: %2").arg(program, process.errorString());
        return false;
    }
    // The last five lines printed, kept only to explain a failure.
    QByteArrayList tail;
    const auto drain = [&] {
        // Only complete lines are taken; a partly received one stays buffered until a later call,
        // so `onLine` is not handed half a line.
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (onLine)
                onLine(line);
            tail.append(line);
            if (tail.size() > 5)
                tail.removeFirst();
        }
    };
    while (process.state() != QProcess::NotRunning) {
        // No event loop runs during this call, so this wait is what collects output and notices
        // the exit. The 250 ms limit makes the loop look at the state again even while the tool
        // prints nothing.
        process.waitForReadyRead(250);
        drain();
    }
    // Whole lines still buffered when the process has ended belong in the tail before the failure
    // text is built.
    drain();
    // The exit code means something only after a normal exit, so a tool ended by a signal is
    // tested for separately.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("%1 failed (%2)")
                     .arg(QFileInfo(program).fileName(), QString::fromLocal8Bit(tail.join(" / ")));
        return false;
    }
    return true;
}

// Checks the whole manifest and every audio file it names before any tool starts. Each line is a
// file name, a tab and a sentence; one bad line rejects the whole list, with a message meant for
// the user.
std::optional<QList<Recording>> readManifest(const QString &folder, QString *error) {
    QFile manifest(folder + QLatin1Char('/') + QLatin1String(VoiceAdapter::manifestName));
    if (!manifest.open(QIODevice::ReadOnly) || manifest.size() > 64 * 1024) {
        *error = QStringLiteral("The list of recordings is missing.");
        return std::nullopt;
    }
    // Two digits and the extension leave no room for a slash or a space, so the name stays inside
    // the folder and its base name makes a single entry in the control and transcript files.
    static const QRegularExpression fileName(QStringLiteral("^[0-9]{2}\\.raw$"));
    static const QRegularExpression word(QStringLiteral("^[a-z']+$"));
    constexpr qint64 largest =
        qint64(VoiceAdapter::longestRecordingSeconds) * sampleRate * qint64(sizeof(qint16));
    QList<Recording> recordings;
    for (const QByteArray &line : manifest.readAll().split('\n')) {
        // A final newline leaves an empty piece after the split, which must not count as a damaged
        // line.
        if (line.trimmed().isEmpty())
            continue;
        const QList<QByteArray> fields = line.split('\t');
        Recording recording;
        recording.file = QString::fromUtf8(fields.first());
        if (fields.size() != 2 || !fileName.match(recording.file).hasMatch()) {
            *error = QStringLiteral("The list of recordings is damaged.");
            return std::nullopt;
        }
        // "Well, it's done." becomes well, it's, done. A hyphen is not removed, so "well-known"
        // stays one word and is refused by the check below, as are digits.
        recording.words = QString::fromUtf8(fields.at(1))
                              .toLower()
                              .remove(QRegularExpression(QStringLiteral("[.,;:!?\"]")))
                              .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &each : std::as_const(recording.words)) {
            if (!word.match(each).hasMatch()) {
                *error = QStringLiteral("The sentence of %1 has a word that cannot be used (%2).")
                             .arg(recording.file, each);
                return std::nullopt;
            }
        }
        const QFileInfo audio(folder + QLatin1Char('/') + recording.file);
        // The lower limit is 8,000 bytes, a quarter of a second at 32,000 bytes per second.
        if (!audio.isFile() || audio.size() > largest || audio.size() < sampleRate / 2) {
            *error = QStringLiteral("The recording %1 is missing, too short or too long.")
                         .arg(recording.file);
            return std::nullopt;
        }
        // A sentence of punctuation alone, such as "...", gets through the word loop because
        // nothing is left to check.
        if (recording.words.isEmpty()) {
            *error = QStringLiteral("The sentence of %1 is empty.").arg(recording.file);
            return std::nullopt;
        }
        recordings.append(recording);
    }
    // Refusing an empty list also keeps the total that `run` divides by above zero.
    if (recordings.isEmpty() || recordings.size() > VoiceAdapter::mostRecordings) {
        *error = QStringLiteral("Between 1 and %1 recordings are needed.")
                     .arg(VoiceAdapter::mostRecordings);
        return std::nullopt;
    }
    return recordings;
}

// The pronunciations of just the words read: the full dictionary would take the aligner longer
// to load than to align.
bool writeDictionary(const QString &dictionary, const QSet<QString> &words, const QString &path,
                     QString *error) {
    // Reads the dictionary once, line by line, copying the entries whose word is wanted, and then
    // makes sure that every word was found.
    QFile in(dictionary);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The speech model's dictionary cannot be read.");
        return false;
    }
    QByteArray out;
    QSet<QString> found;
    while (!in.atEnd()) {
        const QByteArray line = in.readLine();
        const qsizetype space = line.indexOf(' ');
        if (space <= 0)
            continue;
        QString head = QString::fromUtf8(line.left(space));
        // Alternative pronunciations are listed as "read(2)". Cutting at the bracket gives "read",
        // so all variants of a wanted word are copied.
        if (const qsizetype variant = head.indexOf(QLatin1Char('(')); variant > 0)
            head.truncate(variant);
        if (words.contains(head)) {
            // The dictionary's last line may lack a newline; without one, the next entry copied
            // would run into it.
            out += line.endsWith('\n') ? line : line + '\n';
            found.insert(head);
        }
    }
    // The set has no fixed order, so when several words are unknown, which one is named can vary.
    for (const QString &word : words) {
        if (!found.contains(word)) {
            *error = QStringLiteral("The word \"%1\" is not in the speech model's dictionary.")
                         .arg(word);
            return false;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        *error = QStringLiteral("The working folder cannot be written.");
        return false;
    }
    return true;
}

// The feature settings the model was trained with ("-name value" lines).
QHash<QString, QString> featureParameters(const QString &path) {
    // An unreadable file gives an empty table, and lookups then fall back on their defaults.
    QHash<QString, QString> parameters;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return parameters;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        // The dash stays in the key: "-feat 1s_c_d_dd" is stored under "-feat", so `run` can pass
        // keys on as option names. Lines that are not exactly two parts are skipped, and a
        // repeated name keeps its last value.
        if (parts.size() == 2 && parts.first().startsWith('-'))
            parameters.insert(QString::fromUtf8(parts.first()), QString::fromUtf8(parts.at(1)));
    }
    return parameters;
}

bool writeFile(const QString &path, const QByteArray &contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

QString VoiceAdapter::Tools::missing() const {
    // Each tool is checked at the path as given, without a search of PATH. The first one that
    // cannot be run is returned; an empty string means that all are there.
    for (const QString &tool : {featureExtractor, modelConverter, aligner, estimator}) {
        if (!QFileInfo(tool).isExecutable())
            return tool;
    }
    return {};
}

VoiceAdapter::VoiceAdapter(QString acousticModel, QString dictionary)
    : VoiceAdapter(std::move(acousticModel), std::move(dictionary), Tools{}) {}

VoiceAdapter::VoiceAdapter(QString acousticModel, QString dictionary, Tools tools)
    : m_acousticModel(std::move(acousticModel))
    , m_dictionary(std::move(dictionary))
    , m_tools(std::move(tools)) {}

bool VoiceAdapter::run(const QString &folder, const std::function<void(double)> &progress,
                       QString *error) const {
    const auto report = [&](double fraction) {
        if (progress)
            progress(fraction);
    };
    if (const QString tool = m_tools.missing(); !tool.isEmpty()) {
        *error = QStringLiteral("Adapting to a voice needs the sphinxtrain and sphinxbase-utils "
                                "packages (%1 is missing).")
                     .arg(tool);
        return false;
    }
    const std::optional<QList<Recording>> recordings = readManifest(folder, error);
    if (!recordings)
        return false;
    const QDir work(folder);
    QString detail;
    // Keeps two audiences apart: `what` goes to the caller, while `detail`, filled by whichever
    // helper failed, goes to the log. It returns false so that a step can fail in one statement.
    const auto failed = [&](const QString &what) {
        *error = what;
        if (!detail.isEmpty())
            qWarning("voice adaptation: %s", qPrintable(detail));
        return false;
    };

    // The model as the training tools want it: a text model definition and plain mixture
    // weights beside the model's own means, variances and transitions.
    const QString model = work.filePath(QStringLiteral("model"));
    if (!work.mkpath(QStringLiteral("model")) || !work.mkpath(QStringLiteral("features")) ||
        !work.mkpath(QStringLiteral("counts")))
        return failed(QStringLiteral("The working folder cannot be written."));
    for (const char *part : {"means", "variances", "transition_matrices", "noisedict"}) {
        const QString name = QLatin1String(part);
        // link() does not replace an existing entry, so the folder must not already hold a model
        // from an earlier run.
        if (!QFile::link(m_acousticModel + QLatin1Char('/') + name,
                         model + QLatin1Char('/') + name))
            return failed(QStringLiteral("The speech model is incomplete (%1).").arg(name));
    }
    // The empty callback means the output is kept only for the failure text.
    if (!runTool(m_tools.modelConverter,
                 {QStringLiteral("-text"), m_acousticModel + QStringLiteral("/mdef"),
                  model + QStringLiteral("/mdef")},
                 folder, {}, &detail))
        return failed(QStringLiteral("The speech model's definition cannot be read."));
    const std::optional<SenoneDump> dump =
        SenoneDump::read(m_acousticModel + QStringLiteral("/sendump"), &detail);
    if (!dump || !writeFile(model + QStringLiteral("/mixture_weights"), dump->mixtureWeights()))
        return failed(QStringLiteral("The speech model's mixture weights cannot be read."));
    report(0.05);

    QByteArray controls;
    QByteArray transcripts;
    QSet<QString> words;
    for (const Recording &recording : *recordings) {
        // "07.raw" gives the id "07", which ties everything together: "07" in the control file,
        // "<s> hello there </s> (07)" in the transcripts and 07.mfc among the features.
        const QByteArray id = QFileInfo(recording.file).completeBaseName().toUtf8();
        controls += id + '\n';
        transcripts +=
            "<s> " + recording.words.join(QLatin1Char(' ')).toUtf8() + " </s> (" + id + ")\n";
        for (const QString &word : recording.words)
            words.insert(word);
    }
    if (!writeFile(work.filePath(QStringLiteral("recordings.ctl")), controls) ||
        !writeFile(work.filePath(QStringLiteral("recordings.lsn")), transcripts))
        return failed(QStringLiteral("The working folder cannot be written."));
    // Passes `error` rather than `detail`, since these messages, such as an unknown word, are ones
    // the user can act on.
    if (!writeDictionary(m_dictionary, words, work.filePath(QStringLiteral("words.dict")), error))
        return false;

    const QString parametersFile = m_acousticModel + QStringLiteral("/feat.params");
    const QHash<QString, QString> parameters = featureParameters(parametersFile);
    // Each id in the control file is read as ./07.raw and written as features/07.mfc. The files
    // have no header, so the rate and byte order must be stated here.
    if (!runTool(m_tools.featureExtractor,
                 {QStringLiteral("-argfile"), parametersFile, QStringLiteral("-samprate"),
                  QString::number(sampleRate), QStringLiteral("-c"),
                  QStringLiteral("recordings.ctl"), QStringLiteral("-di"), QStringLiteral("."),
                  QStringLiteral("-do"), QStringLiteral("features"), QStringLiteral("-ei"),
                  QStringLiteral("raw"), QStringLiteral("-eo"), QStringLiteral("mfc"),
                  QStringLiteral("-raw"), QStringLiteral("yes"), QStringLiteral("-input_endian"),
                  QStringLiteral("little")},
                 folder, {}, &detail))
        return failed(QStringLiteral("The recordings could not be analysed."));
    report(0.1);

    // Which densities each senone draws from: one codebook per phone (ptm), one for all (semi).
    const QString kind = parameters.value(QStringLiteral("-model"), QStringLiteral("ptm"));
    // A model that does not state its kind is treated as ptm; any other value is taken as fully
    // continuous, where each senone has densities of its own.
    const QString tying = kind == QLatin1String("semi")  ? QStringLiteral(".semi.")
                          : kind == QLatin1String("ptm") ? QStringLiteral(".ptm.")
                                                         : QStringLiteral(".cont.");
    QStringList alignment{QStringLiteral("-hmmdir"),   model,
                          QStringLiteral("-moddeffn"), model + QStringLiteral("/mdef"),
                          QStringLiteral("-ts2cbfn"),  tying,
                          QStringLiteral("-dictfn"),   QStringLiteral("words.dict"),
                          QStringLiteral("-fdictfn"),  model + QStringLiteral("/noisedict"),
                          QStringLiteral("-ctlfn"),    QStringLiteral("recordings.ctl"),
                          QStringLiteral("-lsnfn"),    QStringLiteral("recordings.lsn"),
                          QStringLiteral("-cepdir"),   QStringLiteral("features"),
                          QStringLiteral("-accumdir"), QStringLiteral("counts"),
                          QStringLiteral("-timing"),   QStringLiteral("no")};
    // The aligner has to treat features as the model's training did. Only settings the model
    // states are passed, leaving the aligner's own defaults for the rest.
    for (const char *name : {"-feat", "-svspec", "-cmn", "-agc", "-varnorm"}) {
        const QString key = QLatin1String(name);
        if (parameters.contains(key))
            alignment << key << parameters.value(key);
    }
    int aligned = 0;
    const int total = int(recordings->size());
    if (!runTool(
            m_tools.aligner, alignment, folder,
            [&](const QByteArray &line) {
                // Each "utt>" line counts as one recording: with four recordings, the second line
                // reports 0.1 + 0.8 * 2 / 4 = 0.5.
                if (line.startsWith("utt>"))
                    report(0.1 + 0.8 * double(++aligned) / total);
            },
            &detail))
        return failed(QStringLiteral("The sentences could not be matched to the recordings."));
    // An exit code of 0 is not enough here: without one "utt>" line, no recording was seen to be
    // processed.
    if (aligned == 0)
        return failed(QStringLiteral("None of the sentences could be matched to its recording."));

    // Works from the counts the aligner left and the model's own means and variances, writing
    // "estimate" into the folder, where it is opened next.
    if (!runTool(m_tools.estimator,
                 {QStringLiteral("-meanfn"), model + QStringLiteral("/means"),
                  QStringLiteral("-varfn"), model + QStringLiteral("/variances"),
                  QStringLiteral("-outmllrfn"), QStringLiteral("estimate"),
                  QStringLiteral("-accumdir"), QStringLiteral("counts")},
                 folder, {}, &detail))
        return failed(QStringLiteral("The adaptation could not be estimated."));
    QFile estimate(work.filePath(QStringLiteral("estimate")));
    if (!estimate.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("The adaptation could not be estimated."));
    // At most 256 KiB is read, which bounds memory whatever the tool wrote.
    const std::optional<VoiceTransform> transform =
        VoiceTransform::parse(estimate.read(256 * 1024), &detail);
    if (!transform)
        return failed(QStringLiteral("The adaptation came out damaged."));
    // Taken from the installed model, not the working copy, and stored with the transform to
    // record which model it belongs to. An empty fingerprint means failure, and nothing is saved
    // then.
    const QByteArray fingerprint = VoiceTransform::modelFingerprint(m_acousticModel, &detail);
    if (fingerprint.isEmpty() ||
        !transform->save(work.filePath(QLatin1String(resultName)), fingerprint, &detail))
        return failed(QStringLiteral("The adaptation could not be stored."));
    // Reported only after the save, so 1.0 means that the result file is in place.
    report(1.0);
    return true;
}

} // namespace lexavo::server
