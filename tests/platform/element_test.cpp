/*
 * Tests the element tree inside a running engine: lookup and order of children, inherited
 * activity, cloning, transforms across parents, and what happens to sequences when their elements
 * are destroyed. Each test builds its elements under the root of a fresh, empty scene. The
 * transform tests compare the place in the world before and after a change, while the destruction
 * tests advance the engine's frames to see when an element really leaves and whether its sequences
 * stop.
 */
#include "platform/element.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace plat {
namespace {

struct CardData : ComponentOf<CardData> {
  std::string code;
  bool touchable = false;
};

// The scene has to be registered and loaded before a root exists, so this happens in SetUp. The
// scene owns the root; tests only borrow the pointer.
class ElementTest : public ::testing::Test {
 protected:
  Engine engine;
  Element* root = nullptr;
  void SetUp() override {
    engine.RegisterScene("T", [](Scene&) {});
    engine.LoadScene("T");
    root = engine.CurrentScene()->Root();
  }
};

void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

TEST_F(ElementTest, FindByPathSkipsDestroyedAndTakesFirstMatch) {
  Element* input = root->AddChild("NameInput");
  Element* area = input->AddChild("Area");
  Element* first = area->AddChild("Txt");
  Element* second = area->AddChild("Txt");
  EXPECT_EQ(root->Find("NameInput/Area/Txt"), first);
  EXPECT_EQ(root->Find("NameInput/Nope/Txt"), nullptr);
  EXPECT_EQ(input->Find("Area"), area);
  // From here the path has to resolve to the twin of the same name, without waiting for a frame to
  // pass.
  first->Destroy();
  EXPECT_EQ(root->Find("NameInput/Area/Txt"), second);
}

TEST_F(ElementTest, SiblingOrder) {
  Element* a = root->AddChild("A");
  Element* b = root->AddChild("B");
  Element* c = root->AddChild("C");
  // The order goes from A B C to B C A, then C B A once C is first, then B C A once B is put at 0.
  a->SetAsLastSibling();
  EXPECT_EQ(root->Child(2), a);
  EXPECT_EQ(a->SiblingIndex(), 2);
  c->SetAsFirstSibling();
  EXPECT_EQ(root->Child(0), c);
  EXPECT_EQ(root->Child(1), b);
  b->SetSiblingIndex(0);
  EXPECT_EQ(b->SiblingIndex(), 0);
  EXPECT_EQ(c->SiblingIndex(), 1);
}

TEST_F(ElementTest, ActiveInHierarchyFollowsAncestors) {
  Element* a = root->AddChild("A");
  Element* b = a->AddChild("B");
  // Only the parent's flag changes. The child keeps its own, so switching the parent back on
  // restores it without touching the child.
  a->SetActive(false);
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_FALSE(b->ActiveInHierarchy());
  a->SetActive(true);
  EXPECT_TRUE(b->ActiveInHierarchy());
}

TEST_F(ElementTest, CloneCopiesPartsComponentsAndChildren) {
  Element* card = root->AddChild("S13");
  card->SetSprite("Images/Cards/New/S13");
  card->SetImageColor({0.5f, 0.5f, 0.5f, 1});
  card->SetLocalPosition({10, 20});
  card->SetLocalScale(0.6f);
  // Held by reference, so that the last checks read the template's own component and would notice
  // if the copy shared it.
  auto& data = card->AddComponent<CardData>();
  data.code = "S13";
  data.touchable = true;
  Element* label = card->AddChild("Label");
  label->SetText("Ace");

  Element* copy = card->Clone();
  ASSERT_NE(copy, card);
  EXPECT_EQ(copy->Parent(), root);
  EXPECT_EQ(copy->Sprite(), "Images/Cards/New/S13");
  EXPECT_EQ(copy->ImageColor(), card->ImageColor());
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(copy->LocalPosition(), (Vec2{10, 20}));
  EXPECT_EQ(copy->LocalScale(), (Vec2{0.6f, 0.6f}));
  auto* copied = copy->GetComponent<CardData>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, &data);
  EXPECT_EQ(copied->code, "S13");
  EXPECT_TRUE(copied->touchable);
  ASSERT_NE(copy->Find("Label"), nullptr);
  EXPECT_NE(copy->Find("Label"), label);
  EXPECT_EQ(copy->Find("Label")->Text(), "Ace");
  // The copy is independent of its template.
  copied->code = "H02";
  copy->Find("Label")->SetText("Two");
  EXPECT_EQ(data.code, "S13");
  EXPECT_EQ(label->Text(), "Ace");
}

TEST_F(ElementTest, SetParentKeepsThePlaceOnScreenUnderRotatedAndScaledParents) {
  Element* from = root->AddChild("From");
  from->SetLocalPosition({300, -100});
  from->SetLocalRotation(30);
  // Both parents scale x and y equally. Uneven scales combined with rotation would produce a
  // shear, which a position, a rotation and a scale cannot express.
  from->SetLocalScale(Vec2{2, 2});
  Element* to = root->AddChild("To");
  to->SetLocalPosition({-200, 50});
  to->SetLocalRotation(-45);
  to->SetLocalScale(Vec2{0.5f, 0.5f});
  Element* card = from->AddChild("Card");
  card->SetLocalPosition({40, 10});
  card->SetLocalRotation(20);
  card->SetLocalScale(Vec2{0.6f, 0.6f});
  card->SetSize({100, 140});

  Vec2 pos = card->Position();
  float rot = card->Rotation();
  Vec2 scale = card->LossyScale();
  // A corner away from the origin catches errors of rotation or scale that the position alone
  // would hide. It gets a wider tolerance below because such errors grow with distance.
  Vec2 corner = card->WorldMatrix().Apply({50, 70});
  card->SetParent(to);
  EXPECT_EQ(card->Parent(), to);
  ExpectNear(card->Position(), pos);
  EXPECT_NEAR(card->Rotation(), rot, 1e-3);
  ExpectNear(card->LossyScale(), scale);
  ExpectNear(card->WorldMatrix().Apply({50, 70}), corner, 1e-2f);
  // The world rotation is 30 + 20 = 50, and under a parent turned by -45 that takes a local 95.
  EXPECT_NEAR(card->LocalRotation(), 50 + 45, 1e-3);

  // Without keeping the world place, the local transform stays.
  Vec2 local = card->LocalPosition();
  card->SetParent(from, false);
  EXPECT_EQ(card->LocalPosition(), local);
}

TEST_F(ElementTest, SetParentKeepsAMirroredElementMirrored) {
  Element* a = root->AddChild("A");
  a->SetLocalRotation(10);
  Element* card = a->AddChild("Card");
  card->SetLocalScale(Vec2{-1, 1});
  card->SetLocalRotation(15);
  // The corner alone cannot settle the result: a mirror in x at 25 degrees gives the same matrix
  // as a mirror in y at 205. The checks on the sign of x and on the angle pin the first form.
  Vec2 corner = card->WorldMatrix().Apply({50, 70});
  card->SetParent(root);
  EXPECT_LT(card->LocalScale().x, 0);
  EXPECT_NEAR(card->LocalRotation(), 25, 1e-3);
  ExpectNear(card->WorldMatrix().Apply({50, 70}), corner, 1e-2f);
}

TEST_F(ElementTest, WorldPositionAndRotationSetters) {
  Element* parent = root->AddChild("P");
  parent->SetLocalPosition({100, 0});
  parent->SetLocalRotation(90);
  parent->SetLocalScale(2.0f);
  Element* child = parent->AddChild("C");
  // The point is 50 above the parent in the world. Undoing the quarter turn makes that (50, 0),
  // and undoing the scale of 2 makes it (25, 0).
  child->SetPosition({100, 50});
  ExpectNear(child->LocalPosition(), {25, 0});
  child->SetRotation(30);
  EXPECT_NEAR(child->LocalRotation(), -60, 1e-4);
  EXPECT_NEAR(child->Rotation(), 30, 1e-4);
}

TEST_F(ElementTest, ContainsUsesTheWorldTransform) {
  Element* e = root->AddChild("E");
  e->SetSize({100, 20});
  e->SetLocalPosition({200, 0});
  e->SetLocalRotation(90);  // now 20 wide and 100 high on screen
  EXPECT_TRUE(e->Contains({200, 45}));
  // This point would be inside the unrotated box, which reaches 50 to each side; turned, it
  // reaches only 10.
  EXPECT_FALSE(e->Contains({245, 0}));
}

TEST_F(ElementTest, DestroyIsDeferredWhileItsSequenceRuns) {
  Element* card = root->AddChild("Card");
  std::vector<std::string> seen;
  // The element and the list are passed as parameters because the lambda object is gone once this
  // statement ends, while the coroutine resumes later. A capture would dangle; parameters are kept
  // in the coroutine's frame.
  engine.Start(card, [](Element* self, std::vector<std::string>& out) -> Task {
    co_await Wait{0.1};
    self->Destroy();
    // The element is still readable until the frame ends.
    out.push_back(self->Name() + (self->IsDestroyed() ? " destroyed" : " alive"));
    // The sequence belongs to the destroyed card, so it runs on as far as this wait and is never
    // resumed.
    co_await Wait{0.1};
    out.push_back("never");
  }(card, seen));
  EXPECT_EQ(root->ChildCount(), 1);
  engine.Advance(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"Card destroyed"}));
  EXPECT_EQ(root->ChildCount(), 0);
  EXPECT_EQ(engine.Sequences().RunningCount(), 0);
}

TEST_F(ElementTest, DestroyCancelsSequencesOwnedByDescendants) {
  Element* panel = root->AddChild("Panel");
  Element* button = panel->AddChild("Button");
  int steps = 0;
  auto body = [](int& n) -> Task {
    for (;;) {
      co_await NextFrame{};
      ++n;
    }
  };
  engine.Start(button, body(steps));
  // Two frames at 60 a second, one step for each.
  engine.Advance(2.0 / 60);
  EXPECT_EQ(steps, 2);
  // The sequence belongs to the button, so cancelling has to reach below the element being
  // destroyed, and it has to happen at once, before another frame runs.
  panel->Destroy();
  EXPECT_EQ(engine.Sequences().CountOwnedBy(button), 0);
  engine.Advance(0.5);
  EXPECT_EQ(steps, 2);
}

TEST_F(ElementTest, DestroyDuringAWalkWaitsForTheWalkToEnd) {
  for (const char* n : {"A", "B", "C"})
    root->AddChild(n);
  std::vector<std::string> visited;
  root->ForEach([&](Element& e) {
    visited.push_back(e.Name());
    // Runs while A is visited, before the walk has reached B. Taking B out of the child list at
    // this point would shift C under the walk.
    if (e.Name() == "A") root->Find("B")->Destroy();
  });
  // B was destroyed while the walk was on it siblings: it was still visited, and left after.
  EXPECT_EQ(visited, (std::vector<std::string>{"Canvas", "A", "B", "C"}));
  EXPECT_EQ(root->ChildCount(), 2);
}

TEST_F(ElementTest, VisibleChangesMarkTheEngineDirty) {
  Element* e = root->AddChild("E");
  // Adding the child may already have set the flag, so it is cleared to make sure that the next
  // change alone sets it.
  engine.ClearDirty();
  e->SetLocalPosition({1, 2});
  EXPECT_TRUE(engine.Dirty());
  engine.ClearDirty();
  e->SetText("x");
  EXPECT_TRUE(engine.Dirty());
}

}  // namespace
}  // namespace plat
