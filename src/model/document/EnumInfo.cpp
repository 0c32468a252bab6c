/*
 * Looks up enumeration identifiers. name returns an empty view for an ordinal out of range. find
 * scans in ordinal order, so if two names match when letter case is ignored, the lower ordinal
 * wins.
 */
#include "model/document/EnumInfo.h"

namespace kalvora {

std::string_view EnumInfo::name(int ordinal) const
{
    if (ordinal < 0 || ordinal >= count())
        return {};
    return names[static_cast<std::size_t>(ordinal)];
}

int EnumInfo::find(QByteArrayView identifier) const
{
    for (int i = 0; i < count(); ++i) {
        const std::string_view n = names[static_cast<std::size_t>(i)];
        if (QByteArrayView(n.data(), qsizetype(n.size())).compare(identifier, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace kalvora
