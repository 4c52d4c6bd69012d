#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace lexavo::server {

/// A PocketSphinx `sendump`: the mixture weights of a tied-mixture acoustic model, quantised to
/// one byte each for the decoder. The training tools need them as plain probabilities, in the
/// `mixture_weights` file the model does not ship; this turns one into the other.
class SenoneDump {
public:
    /// Reads the dump, or says why it cannot.
    static std::optional<SenoneDump> read(const QString &path, QString *error);

    int senones() const { return m_senones; }
    int streams() const { return m_streams; }
    int densities() const { return m_densities; }

    /// The weights as a sphinxtrain `mixture_weights` file (senone, stream, density), each
    /// senone's weights of one stream summing to 1.
    QByteArray mixtureWeights() const;

private:
    SenoneDump() = default;

    int m_senones = 0;
    int m_streams = 0;
    int m_densities = 0;
    /// stream, density, senone: as the dump stores them.
    QByteArray m_weights;
};

} // namespace lexavo::server
