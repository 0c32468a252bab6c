#pragma once

#include "model/fileformat/ObjectSink.h"

namespace kalvora::fileformat {

// Writes the object text: ASCII with CR LF line ends, two spaces per level. A UTF-8 byte-order
// mark leads when an identifier needs it.
class TextSink : public ObjectSink {
public:
    TextSink();
    // The whole text, formed before it is handed out.
    QByteArray take();

    void beginObject(const ObjectNode& header) override;
    void property(QByteArrayView path, const Value& value, int line = 0) override;
    void beginCollection(QByteArrayView path, int line = 0) override;
    void beginItem(const Value::Item& item) override;
    void endItem() override;
    void endCollection() override;
    void endProperties() override {}
    void endObject() override;

private:
    QByteArray m_out;
    int m_level = 0;
    bool m_needsBom = false;

    void indent();
    void newLine();
    void identifier(QByteArrayView id);
    void writeValue(const Value& v);
    void writeSet(const Value& v);
    void writeString(const QString& text);
    void writeList(const Value& v);
    void writeBinary(const QByteArray& bytes);
};

QByteArray writeObjectText(const ObjectNode& root);

} // namespace kalvora::fileformat
