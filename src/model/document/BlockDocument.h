#pragma once

#include "model/document/PaperOptions.h"
#include "model/document/Root.h"

#include <QByteArray>

#include <memory>

class QPainter;

namespace kalvora {

// One label design: its unit, its sheet and printer settings, the printer's device settings and
// the tree of blocks.
class BlockDocument : public Persistent {
public:
    BlockDocument();
    ~BlockDocument() override;

    std::int32_t Tag = 0;
    QString Name = QStringLiteral("BlockDocument");

    UnitType unitType() const { return m_unit; }
    // Converts every block and the label size into the new unit.
    void setUnitType(UnitType unit);

    PaperOptions& Paper() { return *m_paper; }
    const PaperOptions& Paper() const { return *m_paper; }

    // The printer's device settings as raw bytes, kept exactly as captured or read.
    const QByteArray& Al() const { return m_al; }
    void setAl(const QByteArray& bytes);
    // The working copy of those settings used for printer calls; may be changed by printing
    // without touching `Al`.
    QByteArray PrinterDevMode;

    Root& root() { return *m_root; }
    const Root& root() const { return *m_root; }
    // Frees the tree and starts an empty one (every load begins with this).
    void ResetRoot();
    // Puts a loaded tree in place of the current one.
    void replaceRoot(std::unique_ptr<Root> root);

    // Sets the Root to the label size, hands it the options and paints it.
    void PaintDocument(QPainter& painter);

    QString componentName() const override { return Name; }
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();

private:
    UnitType m_unit = UnitType::Inch;
    std::unique_ptr<PaperOptions> m_paper;
    QByteArray m_al;
    std::unique_ptr<Root> m_root;
};

const EnumInfo& unitTypeInfo();

} // namespace kalvora
