#pragma once

#include "script/ScriptContext.h"
#include "script/Value.h"

#include <QString>

#include <memory>
#include <optional>

namespace kalvora::script {

struct Node;

// Why an expression gave no value. position is the 1-based character of a syntax error, 0 for
// an error while evaluating (an operator or built-in that failed).
struct ScriptError {
    QString message;
    int position = 0;
};

struct ValueResult {
    Value value;
    std::optional<ScriptError> error;
};

struct ScriptResult {
    QString text;
    std::optional<ScriptError> error;
    bool ok() const { return !error.has_value(); }
};

// An expression parsed once and evaluated as often as needed, e.g. once for every label.
// Immutable after parsing; a blank expression evaluates to empty text.
class ScriptProgram {
public:
    explicit ScriptProgram(const QString& expression);
    ~ScriptProgram();
    ScriptProgram(const ScriptProgram&) = delete;
    ScriptProgram& operator=(const ScriptProgram&) = delete;

    const std::optional<ScriptError>& syntaxError() const { return syntaxError_; }

    // The expression's value; a syntax error or a failed operation gives the error instead.
    ValueResult evaluateValue(const ScriptContext& context) const;
    // The same value as text: numbers in the shortest general form with the locale's decimal
    // separator, null as empty text.
    ScriptResult evaluate(const ScriptContext& context) const;

private:
    std::unique_ptr<Node> root_;
    std::optional<ScriptError> syntaxError_;
};

} // namespace kalvora::script
