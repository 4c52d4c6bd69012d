#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace lexavo {

/// What can still be read of a damaged settings file: its top-level members up to the first
/// damage, given a file written with one member per line (as the store writes it). The member
/// that was being written when the file was cut short is lost. Linear in the file's size.
QJsonObject salvageSettings(const QByteArray &data);

} // namespace lexavo
