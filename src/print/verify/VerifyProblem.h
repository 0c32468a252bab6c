#pragma once

#include <QString>

#include <functional>

namespace kalvora::print {

// One finding of barcode verification on one label.
struct VerifyProblem {
    qint64 labelNo = 0;  // LabelNo of the label
    qint64 recordNo = 0; // the record shown (the label's sequence number without data)
    QString block;       // the barcode block's name
    QString rule;        // what is wrong
    bool stops = true;   // false for a warning, which lets the label print

    // "Barkod "block", kayıt N: rule", a warning prefixed.
    QString text() const;
};

// Receives every problem of a run's verification as it is found, warnings included.
using VerifyHook = std::function<void(const VerifyProblem&)>;

} // namespace kalvora::print
