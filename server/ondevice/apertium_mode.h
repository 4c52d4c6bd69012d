#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What an Apertium mode runs, and how texts are written for its stream format.
namespace lexavo::server {

/// The chain of a mode file in null-flush mode, as `apertium-wblank-mode -z` writes it: each
/// program with its arguments, first to last.
std::optional<QList<QStringList>> programsOfMode(const QString &modeFile, QString *error);
/// Splits a mode's shell pipeline into programs and arguments. Only what mode files use is
/// understood (words, single quotes, "|", $1 for the generator option, $2 for the tagger's).
std::optional<QList<QStringList>> parsePipeline(const QString &script);

/// Apertium's stream format reserves a few characters; a text is escaped before it goes in and
/// the translation is cleaned of the marks the generator leaves.
QByteArray escapeForApertium(const QString &text);
QString cleanApertiumOutput(const QByteArray &output);

} // namespace lexavo::server
