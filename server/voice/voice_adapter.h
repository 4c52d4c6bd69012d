#pragma once

#include <QString>
#include <functional>

namespace lexavo::server {

/// Estimates a voice transform from one person's recordings of known sentences, with Debian's
/// sphinxtrain: features (sphinx_fe), alignment of the sentences' phones to the recordings (bw),
/// and the transform that best fits them (mllr_solve). Everything happens inside one working
/// folder; nothing outside it is touched. Blocking: run it in a helper process or a thread.
///
/// The folder holds `recordings.txt`, one line per recording: its file name (`NN.raw`, 16 kHz
/// mono signed 16-bit little-endian samples beside it), a tab, and the words read.
class VoiceAdapter {
public:
    struct Tools {
        QString featureExtractor = QStringLiteral("/usr/bin/sphinx_fe");
        QString modelConverter = QStringLiteral("/usr/bin/pocketsphinx_mdef_convert");
        QString aligner = QStringLiteral("/usr/lib/sphinxtrain/bw");
        QString estimator = QStringLiteral("/usr/lib/sphinxtrain/mllr_solve");
        /// The first tool that is missing, or an empty text.
        QString missing() const;
    };

    static constexpr int mostRecordings = 40;
    static constexpr int longestRecordingSeconds = 30;
    static constexpr auto manifestName = "recordings.txt";
    static constexpr auto resultName = "voice.transform";

    /// `acousticModel` and `dictionary` as the decoder loads them.
    VoiceAdapter(QString acousticModel, QString dictionary);
    VoiceAdapter(QString acousticModel, QString dictionary, Tools tools);

    /// Writes `voice.transform` into `folder`, reporting progress from 0 to 1 as it goes; false
    /// with `error` (a sentence for a person) when it cannot.
    bool run(const QString &folder, const std::function<void(double)> &progress,
             QString *error) const;

private:
    const QString m_acousticModel;
    const QString m_dictionary;
    const Tools m_tools;
};

} // namespace lexavo::server
