#include "surface/pickers/FontList.h"

#include <QFontDatabase>

namespace kalvora {

TGdiplusFontList::TGdiplusFontList(QWidget* parent) : QComboBox(parent)
{
    addItems(QFontDatabase::families());
    setCurrentIndex(-1);
    setMinimumContentsLength(14);
}

void TGdiplusFontList::setFamily(const QString& family)
{
    // A family fontconfig only substitutes (Arial) is not listed: its name stays visible.
    setCurrentIndex(findText(family, Qt::MatchFixedString));
    setPlaceholderText(family);
}

} // namespace kalvora
