/*
 * Declares the interface between the script evaluator and its built-in functions. Each built-in is
 * a plain function that takes its evaluated arguments as a span plus an EvalEnv. A Builtin entry
 * pairs that function with its name and argument-count bounds. findBuiltin, builtinAt and
 * choiceBuiltin reach the table by a uint8_t index.
 */
#pragma once

#include "script/LocaleFormats.h"
#include "script/ScriptContext.h"
#include "script/Value.h"

#include <QStringView>

#include <optional>
#include <span>

namespace kalvora::script {

// Everything a built-in may use besides its arguments.
struct EvalEnv {
    // Held by reference, so an EvalEnv must not outlive its context; the date built-ins read the
    // current time from context.clock when it is set.
    const ScriptContext& context;
    // Conversions to text and dates go through these formats.
    const LocaleFormats& formats;
};

using BuiltinFunction = Value (*)(std::span<const Value> args, const EvalEnv& env);

struct Builtin {
    // Compared against the upper-cased lookup key, so a name stored in lower case would never be
    // found.
    const char* name; // in capitals
    // Inclusive argument-count range: SAGDANKOPYALA is listed as 2 to 3, and TARIH as 0 to 0.
    int minArgs;
    int maxArgs;              // -1: any number
    BuiltinFunction function; // null for EGER, which the evaluator runs itself
};

// Index of the built-in with this name, compared without regard to case (a dotted capital I
// counts as I), or nothing.
std::optional<std::uint8_t> findBuiltin(QStringView name);
// The index is not range-checked; pass only one that findBuiltin or choiceBuiltin returned.
const Builtin& builtinAt(std::uint8_t index);
// Index of EGER, whose branches the evaluator chooses itself.
std::uint8_t choiceBuiltin();

// The function groups, each in its own file.
Value sayidanYaziya(std::span<const Value>, const EvalEnv&);
Value tamsayidanYaziya(std::span<const Value>, const EvalEnv&);
Value yazidanSayiya(std::span<const Value>, const EvalEnv&);
Value yazidanTamsayiya(std::span<const Value>, const EvalEnv&);
Value kopyala(std::span<const Value>, const EvalEnv&);
Value sagdanKopyala(std::span<const Value>, const EvalEnv&);
Value soldan(std::span<const Value>, const EvalEnv&);
Value sagdan(std::span<const Value>, const EvalEnv&);
Value kirp(std::span<const Value>, const EvalEnv&);
Value soldanKirp(std::span<const Value>, const EvalEnv&);
Value sagdanKirp(std::span<const Value>, const EvalEnv&);
Value buyukHarf(std::span<const Value>, const EvalEnv&);
Value kucukHarf(std::span<const Value>, const EvalEnv&);
Value solunaDoldur(std::span<const Value>, const EvalEnv&);
Value saginaDoldur(std::span<const Value>, const EvalEnv&);
Value degerGir(std::span<const Value>, const EvalEnv&);
Value transpoze(std::span<const Value>, const EvalEnv&);
Value topla(std::span<const Value>, const EvalEnv&);
Value ortalama(std::span<const Value>, const EvalEnv&);
Value enBuyuk(std::span<const Value>, const EvalEnv&);
Value enKucuk(std::span<const Value>, const EvalEnv&);
Value sayiFormatla(std::span<const Value>, const EvalEnv&);
Value format(std::span<const Value>, const EvalEnv&);
Value tlYaz(std::span<const Value>, const EvalEnv&);
Value yeniTlYaz(std::span<const Value>, const EvalEnv&);
Value usdYaz(std::span<const Value>, const EvalEnv&);
Value euroYaz(std::span<const Value>, const EvalEnv&);
Value tamYaz(std::span<const Value>, const EvalEnv&);
Value kurusYaz(std::span<const Value>, const EvalEnv&);
Value artek(std::span<const Value>, const EvalEnv&);
Value frac(std::span<const Value>, const EvalEnv&);
Value intPart(std::span<const Value>, const EvalEnv&);
Value pozitif(std::span<const Value>, const EvalEnv&);
Value yuvarla(std::span<const Value>, const EvalEnv&);
Value divFunction(std::span<const Value>, const EvalEnv&);
Value modFunction(std::span<const Value>, const EvalEnv&);
Value rastgele(std::span<const Value>, const EvalEnv&);
Value isNullFunction(std::span<const Value>, const EvalEnv&);
// The date built-ins from here on are defined in BuiltinsDate.cpp; those that read the current
// time use env.context.clock when it is set, else the system clock.
Value tarih(std::span<const Value>, const EvalEnv&);
Value saat(std::span<const Value>, const EvalEnv&);
Value tarihSaat(std::span<const Value>, const EvalEnv&);
Value tarihF(std::span<const Value>, const EvalEnv&);
Value yil(std::span<const Value>, const EvalEnv&);
Value ay(std::span<const Value>, const EvalEnv&);
Value gun(std::span<const Value>, const EvalEnv&);
Value dakika(std::span<const Value>, const EvalEnv&);
Value saniye(std::span<const Value>, const EvalEnv&);

} // namespace kalvora::script
