#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the ancillary windows, drawn so that no image file has to travel with the program.
namespace ProductPicture {
// A moored yacht beside a pier on evening water: the product picture of the splash and about windows.
QPixmap product(const QSize& size);
// A light bulb, for the tip window's grey strip.
QPixmap tipBulb(const QSize& size);
} // namespace ProductPicture
