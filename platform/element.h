#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/math.h"

namespace plat {

class Engine;

enum class TextAlign { Left, Center, Right };

// The picture of an element: an image loaded by resource path, tinted by a colour with
// opacity, and cut to a fraction of its width from the left (bars use it).
struct ImagePart {
  std::string path;
  Color color = kWhite;
  float fill = 1;
};

// The text of an element, drawn inside the element's rectangle.
struct TextPart {
  std::string text;
  Color color = kWhite;
  float size = 36;
  TextAlign align = TextAlign::Center;
  bool bold = false;
};

// A pressable element. A button that is not interactable ignores presses and is drawn dimmed.
struct ButtonPart {
  bool interactable = true;
  std::function<void()> onClick;
};

// Game data carried by an element (a card's code and touch state, say). Copied with the element.
class Component {
 public:
  virtual ~Component() = default;
  virtual std::unique_ptr<Component> Clone() const = 0;
};

// Helper base that gives a component its copy operation.
template <class Derived>
class ComponentOf : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// One node of the UI tree: a named rectangle with a transform, optional image, text and button
// parts, game components and ordered children. Elements are made by their parent and destroyed
// through Destroy(), which takes effect once the engine is not walking the tree.
class Element {
 public:
  Element(Engine* engine, std::string name);
  ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  Engine& GetEngine() const { return *engine_; }

  // Identity and visibility.
  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  bool ActiveSelf() const { return active_; }
  // True when this element and every ancestor are shown and none is destroyed.
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Tree. Children are kept in drawing order: the last child is drawn on top.
  Element* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Element* Child(int index) const { return children_[index].get(); }
  // Makes a new, empty child at the end of the children.
  Element* AddChild(std::string name);
  // Finds a descendant by a path of names separated by "/" ("NameInput/Area/Txt"); the first
  // child with a matching name is taken at each step. Destroyed elements are skipped.
  Element* Find(std::string_view path) const;
  // Moves this element under another parent (at the end of its children). With keepWorld the
  // element stays where it is on screen; otherwise its local transform is kept.
  void SetParent(Element* parent, bool keepWorld = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Brings this element to the front of its siblings.
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Copies this element with its parts, components and children under a parent (this element's
  // own parent when none is given).
  Element* Clone(Element* parent = nullptr) const;
  // Marks this element and its children destroyed: hidden at once, their tweens and sequences
  // stopped, and freed once the engine is not walking the tree.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }
  // Calls fn for this element and every descendant, depth first in drawing order.
  void ForEach(const std::function<void(Element&)>& fn);

  // Local transform. Rotation is in degrees about the screen axis, counter-clockwise; negative
  // scale mirrors, and an axis scaled to zero keeps its mirror (a negative zero) for the scale it
  // next grows to. The size is the element's rectangle, centred on its position.
  Vec2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p);
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 s);
  void SetLocalScale(float s) { SetLocalScale(Vec2{s, s}); }
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

  // World transform (canvas coordinates).
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  // The product of the scales of this element and its ancestors, per axis.
  Vec2 LossyScale() const;

  // Image part; the setters create it when absent.
  bool HasImage() const { return image_ != nullptr; }
  const ImagePart* Image() const { return image_.get(); }
  void SetSprite(std::string path);
  const std::string& Sprite() const;
  Color ImageColor() const { return image_ ? image_->color : kWhite; }
  void SetImageColor(Color c);
  void SetImageAlpha(float a);
  float Fill() const { return image_ ? image_->fill : 1.0f; }
  void SetFill(float fill);

  // Text part; the setters create it when absent.
  bool HasText() const { return text_ != nullptr; }
  const TextPart* TextInfo() const { return text_.get(); }
  void SetText(std::string text);
  const std::string& Text() const;
  void SetTextColor(Color c);
  Color TextColor() const { return text_ ? text_->color : kWhite; }
  void SetTextAlpha(float a);
  void SetTextSize(float size);
  void SetTextAlign(TextAlign align);
  void SetTextBold(bool bold);

  // Button part.
  bool HasButton() const { return button_ != nullptr; }
  void MakeButton(std::function<void()> onClick);
  void SetOnClick(std::function<void()> onClick);
  bool Interactable() const { return button_ && button_->interactable; }
  void SetInteractable(bool interactable);
  // Presses the button as a tap would: runs its handler when shown and interactable.
  // Returns whether the press was taken.
  bool Click();

  // Touch handler: called when the element is tapped (cards use it).
  void SetOnTouch(std::function<void()> onTouch);
  bool HasTouch() const { return static_cast<bool>(onTouch_); }
  bool Touch();
  // Whether a tap may land on this element: it has a button or a touch handler.
  bool TakesInput() const { return button_ != nullptr || onTouch_ != nullptr; }
  // Whether a point of the canvas lies inside this element's rectangle on screen.
  bool Contains(Vec2 world) const;

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    components_.push_back(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      // The exact type is the usual case and far cheaper to recognise than a cast through
      // the hierarchy; a component of a derived type still falls through to the cast.
      if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

 private:
  friend class Engine;
  void MarkDirty() const;
  void MarkDestroyed();
  std::unique_ptr<Element> DetachFromParent();
  void AttachTo(Element* parent, std::unique_ptr<Element> self);

  Engine* engine_;
  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  Element* parent_ = nullptr;
  std::vector<std::unique_ptr<Element>> children_;
  Vec2 localPosition_{};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  // The cosine and sine of the local rotation whose bits are trigRotationBits_ (see LocalMatrix).
  mutable bool trigValid_ = false;
  mutable std::uint32_t trigRotationBits_ = 0;
  mutable float trigCos_ = 1;
  mutable float trigSin_ = 0;
  Vec2 size_{100, 100};
  std::unique_ptr<ImagePart> image_;
  std::unique_ptr<TextPart> text_;
  std::unique_ptr<ButtonPart> button_;
  std::function<void()> onTouch_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace plat
