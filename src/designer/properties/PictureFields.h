#pragma once

#include <QList>
#include <QString>

namespace kalvora {
class PaperOptions;
}

namespace kalvora::properties {

// A field of the document's data source that holds bytes (a binary, graphic or typed-binary
// column), and whether its first record's bytes read as a picture.
struct PictureField {
    QString name;
    bool holdsPicture = false;
};

// The byte fields of the data source; none when the document uses no data source or it cannot
// be opened.
QList<PictureField> pictureFieldsOf(const PaperOptions& paper);

} // namespace kalvora::properties
