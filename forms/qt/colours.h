// Stored colours on Qt. Qt has no user colour scheme of Windows' kind, so a
// system colour takes its value from the classic Windows scheme.
#pragma once

#include "forms/description.h"

#include <QColor>

namespace forms::qt {

QColor toQColor(const Colour& colour);

} // namespace forms::qt
