#include "platform/element.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine.h"

namespace plat {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Moves an angle by whole turns so that it lies nearest to a hint; keeps rotations numerically
// close to what the caller had, so a later rotation tween turns the short, expected way.
float NearestTurn(float degrees, float hint) {
  float turns = std::round((hint - degrees) / 360.0f);
  return degrees + turns * 360.0f;
}

// Splits an affine map into translation, rotation and scale. When mirrorX is set the mirroring
// is put on the horizontal axis (as the element had it), otherwise on the vertical one.
void Decompose(const Affine& m, bool mirrorX, float hintDegrees, Vec2& t, float& degrees, Vec2& s) {
  t = {m.tx, m.ty};
  float sx = std::sqrt(m.a * m.a + m.b * m.b);
  float det = m.a * m.d - m.b * m.c;
  float angle;
  if (mirrorX && det < 0) {
    sx = -sx;
    angle = std::atan2(-m.b, -m.a) * kRadToDeg;
  } else {
    angle = std::atan2(m.b, m.a) * kRadToDeg;
  }
  float sy = sx != 0 ? det / sx : std::sqrt(m.c * m.c + m.d * m.d);
  s = {sx, sy};
  degrees = NearestTurn(angle, hintDegrees);
}

}  // namespace

Element::Element(Engine* engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Element::~Element() = default;

void Element::MarkDirty() const {
  if (engine_) engine_->MarkDirty();
}

void Element::SetName(std::string name) {
  name_ = std::move(name);
}

bool Element::ActiveInHierarchy() const {
  for (const Element* e = this; e; e = e->parent_)
    if (!e->active_ || e->destroyed_) return false;
  return true;
}

void Element::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  MarkDirty();
}

Element* Element::AddChild(std::string name) {
  auto child = std::make_unique<Element>(engine_, std::move(name));
  Element* raw = child.get();
  raw->AttachTo(this, std::move(child));
  return raw;
}

Element* Element::Find(std::string_view path) const {
  const Element* current = this;
  while (!path.empty() && current) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Element* found = nullptr;
    for (auto& c : current->children_) {
      if (!c->destroyed_ && c->name_ == part) {
        found = c.get();
        break;
      }
    }
    current = found;
  }
  return const_cast<Element*>(current);
}

std::unique_ptr<Element> Element::DetachFromParent() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Element>& c) { return c.get() == this; });
  std::unique_ptr<Element> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void Element::AttachTo(Element* parent, std::unique_ptr<Element> self) {
  parent_ = parent;
  parent->children_.push_back(std::move(self));
  MarkDirty();
}

void Element::SetParent(Element* parent, bool keepWorld) {
  // Moving under the parent it already has changes nothing, its sibling place included.
  if (!parent || parent == parent_) return;
  // Refuse to make an element a descendant of itself: the tree would lose the branch.
  for (const Element* p = parent; p; p = p->parent_)
    if (p == this) return;
  Affine world = WorldMatrix();
  float worldRotation = Rotation();
  std::unique_ptr<Element> self = DetachFromParent();
  if (!self) return;  // a root element has no owner to take it from
  AttachTo(parent, std::move(self));
  if (keepWorld) {
    Affine local = parent->WorldMatrix().Inverse() * world;
    float hint = worldRotation - parent->Rotation();
    Decompose(local, localScale_.x < 0, hint, localPosition_, localRotation_, localScale_);
  }
  MarkDirty();
}

int Element::SiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Element::SetSiblingIndex(int index) {
  if (!parent_) return;
  Element* parent = parent_;
  std::unique_ptr<Element> self = DetachFromParent();
  auto& siblings = parent->children_;
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(self));
  parent_ = parent;
  MarkDirty();
}

void Element::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Element::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

Element* Element::Clone(Element* parent) const {
  if (!parent) parent = parent_;
  if (!parent && engine_ && engine_->CurrentScene()) parent = engine_->CurrentScene()->Root();
  if (!parent) return nullptr;
  auto copy = std::make_unique<Element>(engine_, name_);
  Element* raw = copy.get();
  raw->active_ = active_;
  raw->localPosition_ = localPosition_;
  raw->localRotation_ = localRotation_;
  raw->localScale_ = localScale_;
  raw->size_ = size_;
  if (image_) raw->image_ = std::make_unique<ImagePart>(*image_);
  if (text_) raw->text_ = std::make_unique<TextPart>(*text_);
  if (button_) raw->button_ = std::make_unique<ButtonPart>(*button_);
  raw->onTouch_ = onTouch_;
  for (auto& c : components_)
    raw->components_.push_back(c->Clone());
  raw->AttachTo(parent, std::move(copy));
  for (auto& c : children_)
    if (!c->destroyed_) c->Clone(raw);
  return raw;
}

void Element::MarkDestroyed() {
  destroyed_ = true;
  for (auto& c : children_)
    c->MarkDestroyed();
}

void Element::Destroy() {
  if (destroyed_) return;
  MarkDestroyed();
  MarkDirty();
  if (!engine_) return;
  engine_->Tweens().KillTree(this);
  ForEach([this](Element& e) { engine_->Sequences().CancelOwner(&e); });
  engine_->QueueDestroy(this);
}

void Element::ForEach(const std::function<void(Element&)>& fn) {
  if (engine_) engine_->BeginWalk();
  fn(*this);
  // Indexing (rather than iterators) keeps the walk safe when fn adds children.
  for (std::size_t i = 0; i < children_.size(); ++i)
    children_[i]->ForEach(fn);
  if (engine_) engine_->EndWalk();
}

void Element::SetLocalPosition(Vec2 p) {
  localPosition_ = p;
  MarkDirty();
}

void Element::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkDirty();
}

void Element::SetLocalScale(Vec2 s) {
  // An axis shrunk to nothing remembers whether it was mirrored, so that it grows back the same
  // way round.
  if (s.x == 0) s.x = std::copysign(0.0f, localScale_.x);
  if (s.y == 0) s.y = std::copysign(0.0f, localScale_.y);
  localScale_ = s;
  MarkDirty();
}

void Element::SetSize(Vec2 size) {
  size_ = size;
  MarkDirty();
}

Affine Element::LocalMatrix() const {
  // Every world matrix multiplies the local matrices of the whole chain of ancestors, whose
  // rotations seldom change: the cosine and sine are kept for the last rotation seen. The
  // rotation is compared bit for bit, so -0 and +0 (whose sines differ in sign) stay apart.
  auto bits = std::bit_cast<std::uint32_t>(localRotation_);
  if (!trigValid_ || bits != trigRotationBits_) {
    Affine::CosSin(localRotation_, trigCos_, trigSin_);
    trigRotationBits_ = bits;
    trigValid_ = true;
  }
  return Affine::Trs(localPosition_, trigCos_, trigSin_, localScale_);
}

Affine Element::WorldMatrix() const {
  Affine m = LocalMatrix();
  for (const Element* p = parent_; p; p = p->parent_)
    m = p->LocalMatrix() * m;
  return m;
}

Vec2 Element::Position() const {
  if (!parent_) return localPosition_;
  return parent_->WorldMatrix().Apply(localPosition_);
}

void Element::SetPosition(Vec2 world) {
  SetLocalPosition(parent_ ? parent_->WorldMatrix().Inverse().Apply(world) : world);
}

namespace {
// Whether the product of the scales from an element up to the root mirrors the picture.
bool Mirrored(const Element* e) {
  bool mirrored = false;
  for (; e; e = e->Parent()) {
    Vec2 s = e->LocalScale();
    if ((s.x < 0) != (s.y < 0)) mirrored = !mirrored;
  }
  return mirrored;
}
}  // namespace

float Element::Rotation() const {
  // A mirrored parent turns its children the other way round on screen.
  float r = localRotation_;
  for (const Element* p = parent_; p; p = p->parent_) {
    bool mirrors = (p->localScale_.x < 0) != (p->localScale_.y < 0);
    r = mirrors ? p->localRotation_ - r : p->localRotation_ + r;
  }
  return r;
}

void Element::SetRotation(float worldDegrees) {
  if (!parent_) {
    SetLocalRotation(worldDegrees);
    return;
  }
  float parentRotation = parent_->Rotation();
  SetLocalRotation(Mirrored(parent_) ? parentRotation - worldDegrees
                                     : worldDegrees - parentRotation);
}

Vec2 Element::LossyScale() const {
  Vec2 s = localScale_;
  for (const Element* p = parent_; p; p = p->parent_)
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
  return s;
}

namespace {
ImagePart& EnsureImage(std::unique_ptr<ImagePart>& p) {
  if (!p) p = std::make_unique<ImagePart>();
  return *p;
}

TextPart& EnsureText(std::unique_ptr<TextPart>& p) {
  if (!p) p = std::make_unique<TextPart>();
  return *p;
}
}  // namespace

void Element::SetSprite(std::string path) {
  EnsureImage(image_).path = std::move(path);
  MarkDirty();
}

const std::string& Element::Sprite() const {
  static const std::string kNone;
  return image_ ? image_->path : kNone;
}

void Element::SetImageColor(Color c) {
  EnsureImage(image_).color = c;
  MarkDirty();
}

void Element::SetImageAlpha(float a) {
  EnsureImage(image_).color.a = a;
  MarkDirty();
}

void Element::SetFill(float fill) {
  EnsureImage(image_).fill = fill;
  MarkDirty();
}

void Element::SetText(std::string text) {
  EnsureText(text_).text = std::move(text);
  MarkDirty();
}

const std::string& Element::Text() const {
  static const std::string kNone;
  return text_ ? text_->text : kNone;
}

void Element::SetTextColor(Color c) {
  EnsureText(text_).color = c;
  MarkDirty();
}

void Element::SetTextAlpha(float a) {
  EnsureText(text_).color.a = a;
  MarkDirty();
}

void Element::SetTextSize(float size) {
  EnsureText(text_).size = size;
  MarkDirty();
}

void Element::SetTextAlign(TextAlign align) {
  EnsureText(text_).align = align;
  MarkDirty();
}

void Element::SetTextBold(bool bold) {
  EnsureText(text_).bold = bold;
  MarkDirty();
}

void Element::MakeButton(std::function<void()> onClick) {
  if (!button_) button_ = std::make_unique<ButtonPart>();
  button_->onClick = std::move(onClick);
  MarkDirty();
}

void Element::SetOnClick(std::function<void()> onClick) {
  MakeButton(std::move(onClick));
}

void Element::SetInteractable(bool interactable) {
  if (!button_) button_ = std::make_unique<ButtonPart>();
  if (button_->interactable == interactable) return;
  button_->interactable = interactable;
  MarkDirty();
}

bool Element::Click() {
  if (!button_ || !button_->interactable || !ActiveInHierarchy()) return false;
  // A copy, so that a handler replacing its own button's handler does not destroy itself.
  auto handler = button_->onClick;
  if (handler) handler();
  return true;
}

void Element::SetOnTouch(std::function<void()> onTouch) {
  onTouch_ = std::move(onTouch);
}

bool Element::Touch() {
  if (!onTouch_ || !ActiveInHierarchy()) return false;
  auto handler = onTouch_;
  handler();
  return true;
}

bool Element::Contains(Vec2 world) const {
  Vec2 local = WorldMatrix().Inverse().Apply(world);
  return std::fabs(local.x) <= size_.x * 0.5f && std::fabs(local.y) <= size_.y * 0.5f;
}

}  // namespace plat
