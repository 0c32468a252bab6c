/*
 * Fills a palette tree with one root item and one child per field name, or the two hint children
 * when there are no fields. A click on the ClickToConnect hint becomes connectRequested.
 */
#include "designer/data/FieldTree.h"

#include "designer/data/DataTexts.h"

namespace kalvora::app {

FieldTree::FieldTree(QWidget* parent) : PaletteTree(parent)
{
    setAccessibleName(datatexts::TreeTitle);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The parent check limits the match to children, so a click on the root never emits.
        if (item->parent() && item->text(0) == datatexts::ClickToConnect)
            emit connectRequested();
    });
    build({});
}

void FieldTree::build(const QStringList& fields)
{
    clear();
    auto* root = new QTreeWidgetItem(this, {datatexts::TreeRoot});
    const QStringList entries =
        fields.isEmpty() ? QStringList{datatexts::NotConnected, datatexts::ClickToConnect} : fields;
    for (const QString& entry : entries)
        (new QTreeWidgetItem(root, {entry}))->setToolTip(0, entry);
    root->setExpanded(true);
}

} // namespace kalvora::app
