/*
 * Loads small scenes and templates written as YAML text and checks the objects, references, assets
 * and error messages that come of them. The fixture registers a shared set of templates, each test
 * loads a scene that uses them, and Probe components record what they were given and what was
 * called on them. Paths are the thread through most tests: the same reference must lead to the
 * right object after a template is filled in, overridden or cloned.
 */
#include "Probe.h"

#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ContentTest : public EngineTest {
protected:
    ContentTest()
    {
        // Here "/" means the template's own root: the lamp's target becomes the door itself. The
        // vault builds on the door and passes power 9, so its sign is called "sign 9" and its
        // strength is 9, while loop exists only to be refused.
        Content::addFile("templates/test.set.yaml", R"(
door:
  params: {opens: ~, power: 3, inside: ~}
  layer: Terrain
  components:
    Probe: {strength: $power, target: $opens, partner: /frame/lamp, steps: [{target: frame}]}
  children:
    - {name: frame, children: [{name: lamp, components: {Probe: {target: /}}}, $inside]}
    - {name: "sign ${power}"}
vault:
  use: test/door
  with: {power: 9}
  components: {Probe: {mood: angry, onUse: {to: frame/lamp, call: hit, with: 4}}}
loop: {children: [{use: test/loop}]}
)");
    }

    // The object must exist and carry a Probe, since the result is dereferenced unchecked.
    static Probe& probe(std::string_view path) { return *at(path).get<Probe>(); }
};

TEST_F(ContentTest, TemplatesLayerAndPathsKeepTheirOwnFile)
{
    load(R"(objects:
      - {name: key}
      - {use: test/door, with: {opens: /key, inside: {use: test/door, name: inner, with: {opens: /key}}}}
      - use: test/vault
        components: {Probe: {partner: ~}}
        override: {frame/lamp: {at: [0, 2, 0], components: {Probe: {target: /key}}}, sign 9: remove}
      - {name: post, each: [[1, 0, 0], {name: last, at: [2, 0, 0]}]})");

    // "/key" was written in the scene, so it is looked up from the scene's root even though it is
    // filled into a template where "/" is the door.
    EXPECT_EQ(probe("door").target.get(), &at("key"));
    EXPECT_EQ(probe("door").partner.get(), &probe("door/frame/lamp"));
    EXPECT_EQ(probe("door/frame/lamp").target.get(), &at("door"));
    EXPECT_EQ(probe("door/frame/inner").target.get(), &at("key"));
    // No power was passed, so the default 3 is in the name, and the layer set on the door's root
    // reaches this child.
    EXPECT_EQ(at("door/sign 3").layer(), Layer::named("Terrain"));

    EXPECT_EQ(probe("vault").strength, 9);
    EXPECT_EQ(probe("vault").mood, Probe::Mood::angry);
    // An explicit ~ clears the partner inherited from the door, where leaving the field out would
    // have kept it.
    EXPECT_FALSE(probe("vault").partner);
    EXPECT_EQ(probe("vault/frame/lamp").target.get(), &at("key"));
    // The door's root has two children, frame and the sign; the override removes "sign 9", leaving
    // frame.
    EXPECT_EQ(at("vault").childCount(), 1);
    // A bare list in each gives only the position and keeps the name post; a map can replace the
    // name too.
    EXPECT_EQ(at("post").position().x, 1);
    EXPECT_EQ(at("last").position().x, 2);
}

TEST_F(ContentTest, ClonesTakeCurrentValuesAndRemapInnerReferences)
{
    load("objects: [{name: key}, {use: test/vault, components: {Probe: {target: /key}}}]");
    probe("vault").visits = 7;
    at("vault/frame").add<Probe>().target = at("vault");
    // Set before the clone is made, so that the reaction sees whether the position is already in
    // place on creation.
    Probe::reactions["vault(Clone) create"] = [](Probe& self) { EXPECT_EQ(self.object().position().y, 5); };

    SceneObject& copy = instantiate(at("vault"), {0, 5, 0});
    const Probe& copied = *copy.get<Probe>();
    EXPECT_EQ(copied.visits, 7);
    // The key lies outside the cloned tree, so the reference is kept; those that point inside it
    // must move to the copy.
    EXPECT_EQ(copied.target.get(), &at("key"));
    EXPECT_EQ(copied.partner.get(), &probe("vault(Clone)/frame/lamp"));
    EXPECT_EQ(copied.steps.at(0).target, copy.find("frame"));
    EXPECT_EQ(probe("vault(Clone)/frame").target.get(), &copy);

    // Renaming only the copy's lamp shows in the trace which lamp the call reached, and the copy
    // is inactive by then.
    copy.find("frame/lamp")->setName("copied lamp");
    copy.setActive(false);
    copied.onUse();
    EXPECT_EQ(Probe::trace.back(), "copied lamp hit 4");
}

TEST_F(ContentTest, TemplatesCanBeReadButNeverRun)
{
    load("objects: [{name: a, components: {Probe: {spawn: {use: test/vault, scale: 2}}}}]");
    const Template& spawn = probe("a").spawn;
    // Drops what loading itself traced, so the later check covers only reading the template and
    // stepping.
    Probe::trace.clear();
    EXPECT_EQ(spawn.name(), "vault");
    EXPECT_EQ(spawn->get<Probe>()->strength, 9);
    step();
    EXPECT_FALSE(Scenes::find("vault"));
    EXPECT_TRUE(Probe::trace.empty());
    EXPECT_EQ(instantiate(*spawn).localScale().x, 2);
    EXPECT_TRUE(Scenes::find("vault(Clone)/frame"));
}

TEST_F(ContentTest, WhatNothingUsesIsLetGoAndWhatIsHeldStays)
{
    Content::addFile("textures/test.set.yaml",
                     "dot: {size: 8, shapes: [{circle: [4, 4, 3]}]}\nmark: {use: test/dot}\n");
    Content::addFile("materials/test.set.yaml", "spotted: {shader: unlit, texture: test/dot}\n");
    Asset<Material> material = Asset<Material>::load("test/spotted");
    const Asset<Texture> mark = Asset<Texture>::load("test/mark");
    // Held weakly, so that the material is the only owner the test keeps for this texture.
    const std::weak_ptr<AssetBase> dot = material->texture.owner();

    AssetKind::releaseUnused();
    EXPECT_EQ(Asset<Material>::load("test/spotted").get(), material.get());
    EXPECT_EQ(Asset<Texture>::load("test/mark").get(), mark.get());

    // The texture goes with the material that alone held it, in the same sweep.
    material = {};
    AssetKind::releaseUnused();
    // The mark is still held here, so using dot as its template does not keep dot alive.
    EXPECT_TRUE(dot.expired());
    EXPECT_TRUE(Asset<Material>::load("test/spotted")->texture);
    EXPECT_EQ(Asset<Texture>::load("test/mark").get(), mark.get());
}

TEST_F(ContentTest, ARemovedObjectLeavesNoLayerBehind)
{
    std::string removals;
    std::string parts;
    // Doubled braces are fmt's escape: the first part reads {name: part0, layer: Clip120}. Each
    // part names a layer and is removed again by the matching override.
    for (int i = 0; i < 20; ++i) {
        removals += fmt::format("part{}: remove, ", i);
        parts += fmt::format("{{name: part{}, layer: Clip120}}, ", i);
    }
    Content::addFile("templates/test/parts.yaml", "children: [" + parts + "]");
    load("objects: [{use: test/parts, override: {" + removals + R"(}},
        {name: a, layer: Clip60, children: [{name: heir, each: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]}]}])");
    for (const Ref<SceneObject>& heir : at("a").children())
        EXPECT_EQ(heir->layer(), at("a").layer());
}

TEST_F(ContentTest, WrongFilesSayWhereAndWhat)
{
    // The nest reaches itself through a parameter of another template, not through its own
    // children as loop does.
    Content::addFile("templates/test/box.yaml", "{params: {inside: ~}, children: $inside}");
    Content::addFile("templates/test/nest.yaml", "{use: test/box, with: {inside: [{use: test/nest}]}}");
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Prob: }", "test.yaml:3: unknown component 'Prob'; did you mean 'Probe'?"},
        {"components: {Probe: {strenth: 1}}", "test.yaml:3: unknown field of Probe 'strenth'; did you mean 'strength'"},
        {"components: {Probe: {strength: lots}}", "test.yaml:3: expected a number"},
        {"components: {Probe: {strength: nan}}", "test.yaml:3: expected a number"},
        {"components: {Probe: {visits: 1}}", "test.yaml:3: 'visits' is run-time state"},
        {"components: {Probe: {mood: angy}}", "did you mean 'angry'?"},
        {"components: {Probe: {target: /b}}", "test.yaml:3: in '/b': unknown object 'b'"},
        {"components: {Probe: {target: ../..}}", "test.yaml:3: in '../..'"},
        {"components: {Probe: {partner: /}}", "test.yaml:3: '/' has no Probe"},
        {"components: {Probe: {spawn: test/dor}}", "did you mean 'test/door'?"},
        {"components: {Probe: {onUse: {to: ., call: pok}}}", "did you mean 'poke'?"},
        {"components: {Probe: {onUse: {to: ., call: hit}}}", "test.yaml:3: 'with' is missing"},
        {"components: [Probe]", "test.yaml:3: expected {key: value"},
        {"use: test/loop", "'test/loop' uses itself"},
        {"use: test/nest", "nest.yaml:1: this object contains itself"},
        {"with: {power: 1}", "test.yaml:3: unknown key 'power'"},
        {"at: [1, 2]", "test.yaml:3: expected [x, y, z]"},
        {"tag: Enemi", "did you mean 'Enemy'?"},
        {"name: twice", "test.yaml:3: 'name' is given twice"},
        {"at: [1, 2", "test.yaml:"},
    };
    for (const auto& [line, problem] : cases) {
        // The faulty text becomes the third line of the scene, which is why most messages expect
        // test.yaml:3; its indent makes it a key of object a, so a second name there is a
        // duplicate.
        load(std::string("objects:\n  - name: a\n    ") + line);
        // Exactly one fault is allowed per case, so a mistake that set off further messages would
        // fail as well.
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr(problem))) << line;
    }
}

} // namespace
