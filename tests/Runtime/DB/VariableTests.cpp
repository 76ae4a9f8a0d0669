/*
 * Checks how variables of each kind turn text into values and back, whom a write notifies and in
 * what order, and how a binder ties variables to a view. Conversion is lenient in places, but
 * refused text throws FormatError and leaves the value alone. Notification tests collect letters
 * in one string, so both the number and the order of calls are compared.
 */
#include "Runtime/DB/Container/ObjectContainer.h"
#include "Runtime/DB/ModelBinder.h"
#include "Runtime/DB/TestRecords.h"
#include "Runtime/DB/Variable/ColorVariable.h"
#include "Runtime/DB/Variable/VariableUtil.h"
#include "Runtime/DB/Variable/VectorIntVariable.h"
#include "Support/AppTest.h"

#include <limits>

namespace Kelmo {
namespace {

using VariableTest = AppTest;

// Integers are cut toward zero, so -7.9 gives -7, and one too large becomes the lowest int.
// Letters and commas inside a number are dropped: "1e3" is 13 and "1,5" is 15. Floats are written
// with seven significant digits, which pushes 16777216 into exponent form. "Sweet, Sour" combines
// 1 and 2 into 3, which has no name and is written as a number. The variables are shared between
// cases: "a,5" keeps the x of 3 set just before, and an unreadable colour leaves the earlier one
// standing.
TEST_F(VariableTest, TextsConvertByTheVariablesKind) {
    IntVariable integer;
    EncryptedIntVariable masked;
    FloatVariable number;
    BoolVariable flag;
    EnumVariable<Flavour> flavour;
    VectorIntVariable cell;
    ColorVariable color;
    const std::tuple<ITextValue&, const char*, const char*> cases[] = {
        {integer, "12.7", "12"},
        {integer, " +42 ", "42"},
        {integer, "1e3", "13"},
        {integer, "-7.9", "-7"},
        {integer, "99999999999", "-2147483648"},
        {masked, "-5", "-5"},
        {number, "1,5", "15"},
        {number, "16777216", "1.677722E+07"},
        {number, "1234567", "1234567"},
        {number, "0.0001", "0.0001"},
        {number, "1E-05", "1E-05"},
        {number, "$0.333333333", "0.3333333"},
        {number, "-Infinity", "-Infinity"},
        {flag, " TRUE ", "true"},
        {flavour, " Sour ", "Sour"},
        {flavour, "4", "Salty"},
        {flavour, "Sweet, Sour", "3"},
        {flavour, "-7", "-7"},
        {cell, "3,-2,9", "3,-2"},
        {cell, "a,5", "3,5"},
        {color, "#ff000080", "#FF000080"},
        {color, "#GG000080", "#FF000080"},
        {color, "", "#FF000080"},
        {color, "#102030", "#102030FF"},
    };
    for (const auto& [variable, given, held] : cases) {
        variable.SetAsString(given);
        EXPECT_EQ(variable.AsString(), held) << given;
    }

    // Enum names must match in case, and a bool doesn't take "1". "Infinity" is a number, but
    // "inf" isn't.
    const std::pair<ITextValue&, const char*> refused[] = {{integer, "abc"},  {integer, ""}, {number, "inf"},
                                                           {flag, "1"},       {flavour, ""}, {flavour, "sour"},
                                                           {cell, "no comma"}};
    for (const auto& [variable, given] : refused) {
        const std::string before = variable.AsString();
        EXPECT_THROW(variable.SetAsString(given), FormatError) << given;
        EXPECT_EQ(variable.AsString(), before);
    }
}

TEST_F(VariableTest, ViewsConvertBetweenKinds) {
    EXPECT_TRUE(StringVariable("TRUE").AsBool());
    EXPECT_FALSE(StringVariable("yes").AsBool());
    // The text view is stricter than IntVariable, which cuts "12.7" to 12.
    EXPECT_THROW(StringVariable("1.5").AsInt(), FormatError);
    EXPECT_TRUE(FloatVariable(0.5f).AsBool());
    EXPECT_EQ(FloatVariable(std::numeric_limits<float>::infinity()).AsInt(), std::numeric_limits<int>::min());
    // The 2 is limited to 1 and becomes FF; half of 255 is 127.5, which rounds up to 128, or 80 in
    // hex.
    EXPECT_EQ(ColorVariable({1, 0, 2, 0.5f}).AsString(), "#FF00FF80");
    EXPECT_EQ(ColorVariable().ToString(), R"({"r":1,"g":1,"b":1,"a":1})");

    const IntVariable one(1);
    const EncryptedIntVariable maskedOne(1);
    const BoolVariable yes(true);
    // An int and a masked int are compared by value, but a bool is never equal to an int, not even
    // true and 1.
    EXPECT_TRUE(VariableUtil::IsEqual(&one, &maskedOne));
    EXPECT_FALSE(VariableUtil::IsEqual(&one, &yes));
    EXPECT_FALSE(VariableUtil::IsEqual(&one, nullptr));
}

TEST_F(VariableTest, EveryWriteNotifiesComponentsFirst) {
    std::string heard;
    const auto note = [&](char letter) { return [&heard, letter] { heard += letter; }; };

    EncryptedIntVariable amount(5);
    amount.Subscribe(note('a'));
    amount.Subscribe(note('b'), true);
    amount.SetAsInt(5);
    amount.SetAsIntWithoutNotify(6);
    // The first b comes from subscribing with true, which calls the listener at once. Then "ab"
    // shows that writing an equal value still notifies, and the write without notification adds
    // nothing.
    EXPECT_EQ(std::exchange(heard, {}), "bab");

    VectorIntVariable cell;
    cell.x.Subscribe(note('x'));
    cell.y.Subscribe(note('y'));
    cell.Subscribe(note('V'));
    cell.SetAsString("3,-2");
    cell.SetAsVector({1, 1});
    cell.SetAsVectorWithoutNotify({2, 2});
    JsonConvertor::Read(cell, R"({"y":7})");
    // Text sets the components one by one, and the vector follows each: "xVyV". A vector write
    // sets both and reports once: "xyV". Without notification the vector is silent, yet its
    // components still report: "xy". Reading JSON with only y adds the last "y" and leaves x at 2.
    EXPECT_EQ(std::exchange(heard, {}), "xVyVxyVxyy");
    EXPECT_EQ(cell.AsVector(), Vec2Int(2, 7));

    bool elsewhere = false;
    // The value lives outside the variable and is reached through the two functions. Without a
    // setter, writing throws.
    VirtualBoolVariable flag([&] { return elsewhere; }, [&](bool value) { elsewhere = value; });
    flag.Subscribe([&](IVariableReadOnly& value) { heard += value.AsString(); });
    flag.SetAsInt(2);
    EXPECT_EQ(heard, "true");
    EXPECT_THROW(VirtualBoolVariable([] { return true; }).SetAsBool(false), std::logic_error);
}

struct View : Referable {
    void OnFlavour(const EnumVariable<Flavour>& flavour) { shown += flavour.AsString(); }
    void SetText(const std::string& text) { shown += text; }

    ModelBinder binder;
    std::string shown;
};

TEST_F(VariableTest, BinderUndoesItsOwnBindingsOnly) {
    View view;
    IntVariable count(3);
    EnumVariable<Flavour> flavour;
    ObjectContainer<std::string> object;
    auto shortLived = std::make_unique<ColorVariable>();
    // Passing true shows the current value at once, which puts the 3 at the start of the text.
    view.binder.BindModelToController(count, Ref<View>(view), true);
    view.binder.BindModelToController(flavour, {&view, &View::OnFlavour}, false);
    view.binder.BindModelToController(object, [&](const auto& source) { view.shown += source.AsObject(); }, false);
    view.binder.BindModelToController(*shortLived, [] {}, false);
    // The variable goes before the binder that bound it, so the later ClearBinding must cope with
    // a source that no longer exists.
    shortLived.reset();

    View copy;
    // Assigning a view must not hand over its bindings: clearing the copy's binder leaves those of
    // the first view working.
    copy = view;
    copy.binder.ClearBinding();
    const auto changeAll = [&] {
        count.SetAsInt(4);
        flavour.SetAsEnum(Flavour::Sour);
        object.SetAsObject("!");
    };
    changeAll();
    EXPECT_EQ(view.shown, "34Sour!");

    view.binder.ClearBinding();
    // The values are the same as before, but an equal write still notifies, so a binding left
    // behind would add to the text.
    changeAll();
    EXPECT_EQ(view.shown, "34Sour!");
}

} // namespace
} // namespace Kelmo
