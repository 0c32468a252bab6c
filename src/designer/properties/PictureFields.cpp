/*
 * Lists the byte-typed fields of the document's data source. It opens the source the way label
 * data is opened and tries the picture reader on each field's value right after opening. The error
 * message is dropped, and an unused or unopenable source gives an empty list.
 */
#include "designer/properties/PictureFields.h"

#include "data/DataSet.h"
#include "model/document/PaperOptions.h"
#include "model/document/Picture.h"
#include "print/LabelData.h"

namespace kalvora::properties {

QList<PictureField> pictureFieldsOf(const PaperOptions& paper)
{
    if (!paper.DataKullan)
        return {};
    data::DataSet data;
    QString message;
    if (!print::OpenLabelData(paper, data, &message))
        return {};
    QList<PictureField> fields;
    for (const QString& name : data.fieldNames()) {
        const QVariant value = data.value(name);
        if (value.typeId() != QMetaType::QByteArray)
            continue;
        fields.append({name, !Picture::fromFileImage(value.toByteArray()).image().isNull()});
    }
    return fields;
}

} // namespace kalvora::properties
