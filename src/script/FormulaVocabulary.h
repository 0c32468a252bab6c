#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kalvora::script {

// One group of the formula builder's list. Entries are templates as the builder inserts them:
// %n stands for a number, %s for a text, %d for a date, %b for a condition, %a for any value.
struct VocabularyGroup {
    QString caption;
    QStringList entries;
};

// Everything the formula builder offers, in its groups and order. Every function it offers is
// answered by the evaluator (SAYACAGENEL is the label counter, YAZIDANTAMSAYIYA a built-in).
// TRANSPOZE, DEGERGIR, FORMAT, ARTEK, FRAC, INT, DIV and ISNULL work but are not offered.
std::vector<VocabularyGroup> formulaVocabulary();

} // namespace kalvora::script
