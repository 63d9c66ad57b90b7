/*
 * Builds scene objects from JSON templates and checks the result. The fixture registers a
 * component type and a name check, then writes three template files into a temporary asset root.
 * The tests parse or load JSON against those files, and either instantiate the outcome and inspect
 * the copy, or compare the error raised. Dial has fields of many kinds, from plain numbers to
 * references and action lists, so its members show what the reader made of the text. The closing
 * ActionList test needs no template.
 */
#include <gmock/gmock.h>

#include "platform/assets/ActionList.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Templates.h"
#include "platform/assets/Types.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

namespace {

enum class Mood { Calm, Angry };
ENGINE_ENUM(Mood, Calm, Angry)

struct Dial : Component {
    // Describe is not virtual here: a Mark is no component, only a group of fields read for each
    // entry of a list.
    struct Mark {
        float at = 0;
        Ref<SceneObject> object;
        void Describe(Fields& fields) { ENGINE_FIELDS(fields, at, object); }
    };

    // Describe leaves speedAtCreation out, so no template can set it. It stays 0 until OnCreate
    // copies the speed that is in force at that moment.
    int speed = 1, speedAtCreation = 0;
    Mood mood = Mood::Calm;
    Color color;
    std::string sound;
    // No template in these tests assigns hand or pips a valid target, yet they end up filled: hand
    // from the child named "hand", and pips from the children of the child named "pips", in their
    // order.
    Ref<Dial> hand;
    std::vector<Ref<SceneObject>> pips;
    std::vector<Mark> marks;
    ActionList onTurn;

    void Describe(Fields& fields) override {
        ENGINE_FIELDS(fields, speed, mood, color, hand, pips, marks, onTurn);
        // Added apart from the others because it needs a name check attached, the one the fixture
        // sets under "sound", which accepts "tick" alone.
        fields.Add("sound", sound).Names("sound");
        fields.AddAction("Stop", {this, [this] { speed = 0; }});
    }
    void OnCreate() override { speedAtCreation = speed; }
};

/// Offers an action of the same name as `Dial`'s.
struct Brake : Component {
    bool applied = false;
    void Describe(Fields& fields) override {
        fields.AddAction("Stop", {this, [this] { applied = true; }});
    }
};

class Template : public testing::Test {
protected:
    // Brake is not registered here; the one test that uses it does so itself.
    Template() {
        Types::Register<Dial>();
        Assets::SetNameCheck("sound", [](const std::string& name) { return name == "tick"; });
        Assets::AddRoot(folder.path());
        // Names itself as its base. It does no harm until a template builds on it, as the last
        // case of the mistakes does.
        folder.Write("templates/Loop.json", R"({"base": "Loop"})");
        // "$speed" takes the parameter's value, which is 2 unless the user of the template passes
        // another through "with".
        folder.Write("templates/Hand.json", R"({"params": {"speed": 2}, "Dial": {"speed": "$speed"}})");
        folder.Write("templates/Clock.json", R"({"Dial": {"mood": "Angry", "color": "gold:0.5"}, "children": [
            {"name": "hand", "base": "Hand", "with": {"speed": 3}},
            {"name": "pips", "children": [{"name": "one"}, {"name": "two"}]}]})");
    }
    TempFolder folder;
};

// Three layers set the hand's speed: Hand defaults to 2, Clock passes 3, and the text here passes
// 9, which wins. The second child gives no name, so it is found under that of its base, and keeps
// 2.
TEST_F(Template, BuildsOnItsBaseAndItsCopiesReferToThemselves) {
    const SceneObject& authored = Templates::Parse(R"({"base": "Clock",
        "Dial": {"speed": 5, "marks": [{"at": 0.5, "object": "pips/two"}], "onTurn": "hand.Stop"},
        "children": [{"name": "hand", "with": {"speed": 9}, "position": [1, 2]}, {"base": "Hand"}]})");
    SceneObject& copy = SceneObject::Instantiate(authored);
    const Dial& dial = *copy.GetComponent<Dial>();

    // Equal to the authored speed only if the fields are filled before OnCreate runs.
    EXPECT_EQ(dial.speedAtCreation, 5);
    EXPECT_EQ(dial.mood, Mood::Angry);
    EXPECT_EQ(dial.color, Color::FromRgb(0xFFC93C, 0.5f));
    EXPECT_EQ(dial.hand->speed, 9);
    EXPECT_EQ(dial.hand->object().localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(copy.FindChild("Hand")->GetComponent<Dial>()->speed, 2);
    ASSERT_EQ(dial.pips.size(), 2u);
    // Compares addresses: the reference must lead to the copy's own child, not to the authored
    // object's.
    EXPECT_EQ(dial.pips[1].get(), copy.FindChild("pips/two"));
    EXPECT_EQ(dial.marks.at(0).object, dial.pips[1]);

    // "hand.Stop" must stop the copy's hand alone; the authored one keeps its 9, so later copies
    // start unspoilt.
    dial.onTurn.Invoke();
    EXPECT_EQ(dial.hand->speed, 0);
    EXPECT_EQ(authored.GetComponent<Dial>()->hand->speed, 9);
    // Still 0, because parsing does not run OnCreate; instantiating does.
    EXPECT_EQ(authored.GetComponent<Dial>()->speedAtCreation, 0);
}

TEST_F(Template, AMistakeNamesItsFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Dail": {}})", "Bad/x.Dail: unknown component type"},
        {R"({"Dial": {"sped": 1}})", "Bad/x.Dial: unknown field \"sped\""},
        {R"({"Dial": {"marks": [{"at": "noon"}]}})", "Bad/x.Dial.marks[0].at: expected a number"},
        {R"({"Dial": {"mood": "Sad"}})", "Bad/x.Dial.mood: unknown value"},
        {R"({"Dial": {"sound": "tock"}})", "Bad/x.Dial.sound: unknown sound"},
        {R"({"Dial": {"hand": "nobody"}})", "Bad/x.Dial.hand: no object"},
        {R"({"Dial": {"onTurn": "Fly"}})", "Bad/x.Dial.onTurn: no component offers"},
        {R"({"postion": [0, 0]})", "Bad/x.postion: unknown property"},
        {R"({"base": "Hand", "with": {"sped": 1}})", "Bad/x.with: unknown parameter"},
        {R"({"base": "Loop"})", "Bad/x: \"Loop\" is built on itself"}};
    for (auto [child, message] : cases) {
        // Skipping the child's opening brace splices its text in after the name, so {"Dail": {}}
        // becomes {"name": "x", "Dail": {}}. The same file is rewritten for each case, which works
        // only if a failed Get leaves nothing behind for the next.
        folder.Write("templates/Bad.json", R"({"children": [{"name": "x", )" + std::string(child + 1) + "]}");
        EXPECT_THAT(
            [] { Templates::Get("Bad"); },
            testing::ThrowsMessage<AssetError>(testing::StartsWith(std::string("templates/Bad.json: ") + message)));
    }
}

// Of two components that offer an action, the first is meant unless the entry names the type.
TEST_F(Template, AnActionCanBeSoughtOnOneTypeOfComponent) {
    Types::Register<Brake>();
    SceneObject& copy = SceneObject::Instantiate(Templates::Parse(R"({"children": [
        {"name": "wheel", "Dial": {"speed": 4}, "Brake": {}},
        {"name": "lever", "Dial": {"onTurn": ["wheel.Brake.Stop"]}},
        {"name": "pedal", "Dial": {"onTurn": ["wheel.Stop"]}}]})"));
    const SceneObject& wheel = *copy.FindChild("wheel");
    copy.FindChild("lever")->GetComponent<Dial>()->onTurn.Invoke();
    EXPECT_TRUE(wheel.GetComponent<Brake>()->applied);
    // Unchanged at 4: naming Brake passes over the Dial, though it stands first and also offers
    // Stop.
    EXPECT_EQ(wheel.GetComponent<Dial>()->speed, 4);
    copy.FindChild("pedal")->GetComponent<Dial>()->onTurn.Invoke();
    EXPECT_EQ(wheel.GetComponent<Dial>()->speed, 0);
    EXPECT_THROW(Templates::Parse(R"({"Dial": {"onTurn": "..Missing.Stop"}})"), std::exception)
        << "a type that the object lacks offers nothing";
}

// The result is set before the list is invoked. The first Invoke delivers it and drops the
// listener, so the second adds nothing.
TEST(ActionList, HandsItsResultOnceToThoseWhoAsked) {
    ActionList list;
    std::vector<bool> results;
    list.AddForResult([&](bool result) { results.push_back(result); });
    list.SetResult(true);
    list.Invoke();
    list.Invoke();
    EXPECT_EQ(results, std::vector{true});
}

} // namespace
