#include "voice_profile.h"

#include "server_log.h"
#include "speech_decoder.h"
#include "voice_transform.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace lexavo::server {

VoiceProfile::VoiceProfile(QString transformFile, QString acousticModel)
    : m_transformFile(std::move(transformFile))
    , m_acousticModel(std::move(acousticModel)) {}

QByteArray VoiceProfile::fingerprint() const {
    // The model does not change while the server runs; hashing it costs a few milliseconds.
    std::call_once(m_fingerprinted, [this] {
        m_fingerprint = VoiceTransform::modelFingerprint(m_acousticModel, &m_fingerprintProblem);
    });
    return m_fingerprint;
}

// The lengths of the model's feature streams, from its "-svspec 0-12/13-25/26-38"; empty when
// the model has a single stream.
QList<int> VoiceProfile::modelStreams() const {
    QFile file(m_acousticModel + QStringLiteral("/feat.params"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() != 2 || parts.first() != "-svspec")
            continue;
        QList<int> lengths;
        for (const QByteArray &stream : parts.at(1).split('/')) {
            int length = 0;
            for (const QByteArray &range : stream.split(',')) {
                const QList<QByteArray> ends = range.split('-');
                length += ends.size() == 2 ? ends.at(1).toInt() - ends.at(0).toInt() + 1 : 1;
            }
            lengths.append(length);
        }
        return lengths;
    }
    return {};
}

bool VoiceProfile::applyTo(SpeechDecoder &decoder) const {
    if (m_transformFile.isEmpty() || !QFileInfo::exists(m_transformFile))
        return false;
    const QByteArray model = fingerprint();
    if (model.isEmpty()) {
        qCWarning(lcServer).noquote()
            << "the voice transform is ignored: the speech model cannot be read:"
            << m_fingerprintProblem;
        return false;
    }
    QString problem;
    const std::optional<VoiceTransform> transform =
        VoiceTransform::load(m_transformFile, model, &problem);
    if (!transform) {
        qCWarning(lcServer).noquote() << "the voice transform is ignored:" << problem;
        return false;
    }
    // The engine indexes the model's streams with the transform's shape: they must agree.
    const QList<int> streams = modelStreams();
    if (!streams.isEmpty() && streams != transform->streamLengths()) {
        qCWarning(lcServer).noquote()
            << "the voice transform is ignored: its shape does not fit the speech model";
        return false;
    }
    // The engine reads transforms from files only; this private copy is what was checked.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(transform->text()) < 0 || !copy.flush()) {
        qCWarning(lcServer).noquote() << "the voice transform is ignored: no room for a copy";
        return false;
    }
    if (!decoder.adaptToVoice(copy.fileName(), &problem)) {
        qCWarning(lcServer).noquote() << "the voice transform is ignored:" << problem;
        return false;
    }
    qCInfo(lcServer) << "a session decodes with the user's voice transform";
    return true;
}

} // namespace lexavo::server
