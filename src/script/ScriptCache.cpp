/*
 * Returns the parsed program for an expression text, parsing it only on a miss. When the hash is
 * full it is emptied whole before the new program is inserted.
 */
#include "script/ScriptCache.h"

namespace kalvora::script {

std::shared_ptr<const ScriptProgram> ScriptCache::program(const QString& expression)
{
    if (const auto found = programs_.constFind(expression); found != programs_.cend())
        return *found;
    if (programs_.size() >= capacity_)
        programs_.clear();
    auto parsed = std::make_shared<const ScriptProgram>(expression);
    programs_.insert(expression, parsed);
    return parsed;
}

} // namespace kalvora::script
