/*
 * Works out the text a block shows. BlockValue takes the design path when there are no options or
 * PrintMode is 0, and the run path otherwise. Both paths test DataVeri, Script and EkranVeri in
 * that order, and each set flag overwrites the value found before it. A block with none of the
 * flags set shows an empty string.
 */
#include "model/document/BlockValue.h"

#include "model/document/Block.h"
#include "model/document/PaperOptions.h"
#include "script/EvaluateScript.h"
#include "script/FormatFieldValue.h"

namespace kalvora {

namespace {

QString designValue(const Block& block)
{
    QString value;
    if (block.DataVeri)
        value = QStringLiteral("DATA.") + block.DataVeriText;
    if (block.Script)
        value = block.ScriptText;
    if (block.EkranVeri)
        value = block.EkranVeriText;
    return value;
}

QString fieldValue(const Block& block, const script::ScriptContext& context, FieldText fieldText)
{
    // With no record in the context, or no field named DataVeriText, the text is empty.
    if (!context.record)
        return {};
    const auto field = context.record->field(block.DataVeriText);
    if (!field)
        return {};
    if (fieldText == FieldText::Display)
        return field->displayText;
    return script::FormatFieldValue(block.FormatSekli, block.GFormat, field->value, context.formats);
}

QString scriptValue(const Block& block, const PaperOptions& options, const script::ScriptContext& context)
{
    // Evaluation goes through the script cache when the options carry one. A failed evaluation
    // gives empty text.
    const script::ScriptResult result = options.RunScriptCache
                                            ? script::EvaluateScript(*options.RunScriptCache, context, block.ScriptText)
                                            : script::EvaluateScript(context, block.ScriptText);
    return result.ok() ? result.text : QString();
}

QString runValue(const Block& block, const PaperOptions& options, FieldText fieldText)
{
    // Without a RunScript, the run path uses a default-constructed context shared by every call.
    static const script::ScriptContext noRun;
    const script::ScriptContext& context = options.RunScript ? *options.RunScript : noRun;
    QString value;
    if (block.DataVeri)
        value = fieldValue(block, context, fieldText);
    if (block.Script)
        value = scriptValue(block, options, context);
    if (block.EkranVeri)
        value = block.EkranVeriText;
    return value;
}

} // namespace

QString BlockValue(const Block& block, const PaperOptions* options, FieldText fieldText)
{
    if (!options || options->PrintMode == 0)
        return designValue(block);
    return runValue(block, *options, fieldText);
}

} // namespace kalvora
