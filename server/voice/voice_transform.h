#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace lexavo::server {

/// A linear transform of the acoustic model's means (and scale of its variances), estimated from
/// one person's recordings, that makes the model fit their voice and microphone. Stored with the
/// fingerprint of the model it was estimated for: on another model it means nothing.
class VoiceTransform {
public:
    /// What identifies an acoustic model directory: a hash of its model definition, means and
    /// variances; empty with `error` when they cannot be read.
    static QByteArray modelFingerprint(const QString &acousticModel, QString *error);

    /// Takes the text sphinxtrain's mllr_solve writes; refuses anything but one class of
    /// finite numbers in the shape its header announces.
    static std::optional<VoiceTransform> parse(const QByteArray &text, QString *error);

    /// Reads a stored transform made for the model with `fingerprint`; nothing, with `problem`
    /// saying why, when the file is damaged or belongs to another model.
    static std::optional<VoiceTransform> load(const QString &path, const QByteArray &fingerprint,
                                              QString *problem);
    /// Stores it for the model with `fingerprint`, readable by this user only; the file is
    /// replaced whole or not at all.
    bool save(const QString &path, const QByteArray &fingerprint, QString *error) const;

    /// The transform as PocketSphinx reads it.
    QByteArray text() const;
    QList<int> streamLengths() const { return m_lengths; }

private:
    VoiceTransform() = default;

    QList<int> m_lengths;
    /// Per stream: the matrix row by row, then the offset, then the variance scale.
    QList<double> m_values;
};

} // namespace lexavo::server
