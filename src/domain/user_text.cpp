#include "user_text.h"

#include <QCoreApplication>

namespace lexavo {

UserText UserText::translated(const char *context, const char *text) {
    return {QString::fromUtf8(text), QCoreApplication::translate(context, text)};
}

} // namespace lexavo
