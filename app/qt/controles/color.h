// Colores del modelo (0x00BBGGRR: rojo en el byte bajo) en los tipos de Qt.
#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

namespace app::qt {

// Píxel de QImage (0xAARRGGBB, opaco) de un color 0x00BBGGRR.
inline QRgb Rgb_qt(std::uint32_t bbggrr) {
    return 0xFF000000u | ((bbggrr & 0xFFu) << 16) | (bbggrr & 0xFF00u) | ((bbggrr >> 16) & 0xFFu);
}

inline QColor Color_qt(std::uint32_t bbggrr) { return QColor::fromRgb(Rgb_qt(bbggrr)); }

}  // namespace app::qt
