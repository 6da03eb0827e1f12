#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/element.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/store.h"
#include "platform/task.h"
#include "platform/tween.h"

namespace plat {

class Engine;
class Scene;

// A manager of a scene: made when the scene loads, woken (Awake) once every manager of the
// scene exists, started (Start) once every manager is awake, and destroyed with the scene.
// Its sequences are cancelled when it is destroyed.
class Behaviour {
 public:
  explicit Behaviour(Scene& scene);
  virtual ~Behaviour();
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  virtual void Awake() {}
  virtual void Start() {}

  Engine& GetEngine() const { return engine_; }
  Scene& GetScene() const { return scene_; }
  // Starts a timed sequence owned by this manager.
  SequenceId StartSequence(Task task);

 private:
  Scene& scene_;
  Engine& engine_;
};

// The platform's own services that the front end provides: opening a web address.
class Host {
 public:
  virtual ~Host() = default;
  virtual void OpenUrl(const std::string& url) { opened_.push_back(url); }
  const std::vector<std::string>& OpenedUrls() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

// A loaded scene: its root element (the canvas) and its managers.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  const std::string& Name() const { return name_; }
  Element* Root() const { return root_.get(); }
  Engine& GetEngine() const { return engine_; }

  // Makes a manager of this scene.
  template <class T, class... Args>
  T& AddManager(Args&&... args) {
    auto m = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& ref = *m;
    managers_.push_back(std::move(m));
    return ref;
  }
  // Adds what the scene does when the screen changes size: it is called with the new canvas
  // size, after the root has taken it, and lays the scene out again without touching its state.
  void OnResize(std::function<void(Vec2 canvasSize)> relayout) {
    resizers_.push_back(std::move(relayout));
  }
  void Resized(Vec2 canvasSize);

  // The first manager of a type, or null.
  template <class T>
  T* FindManager() const {
    for (auto& m : managers_)
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
  }

 private:
  friend class Engine;
  Engine& engine_;
  std::string name_;
  std::unique_ptr<Element> root_;
  std::vector<std::unique_ptr<Behaviour>> managers_;
  std::vector<std::function<void(Vec2)>> resizers_;
};

// Builds the elements and managers of a scene.
using SceneBuilder = std::function<void(Scene&)>;

// A screen's size in whole pixels.
struct PixelSize {
  int width = 0;
  int height = 0;
};

// What the engine is made with.
struct EngineConfig {
  std::uint64_t seed = 1;
  Vec2 screenSize{1920, 1080};  // canvas units: 1080 high, the width following the screen
  PixelSize screenPixels;       // the screen in pixels; zero: the canvas size, rounded
  std::filesystem::path assetRoot;
  std::unique_ptr<SettingsStore> store;  // in memory when null
  std::unique_ptr<Audio> audio;          // silent when null
  std::unique_ptr<Host> host;            // records addresses when null
};

// The engine: the frame loop and clock, scenes, the element tree, tweens, timed sequences and
// the platform services every manager calls. One per program; tests make as many as they like.
class Engine {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;

  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Frame loop. Frame(dt) runs one frame: the clock moves on by dt, tweens advance, due
  // sequences resume, destroyed elements are freed and a requested scene is loaded.
  void Frame(double dt = kFrameTime);
  // Runs frames of kFrameTime until the clock has moved on by the given seconds.
  void Advance(double seconds);
  // Like Advance, but jumps over frames in which nothing can happen: no sequence is due and the
  // running tweens only move their values along their curves. Every sequence resumes, and
  // every tween starts, ends and calls back, on the same frame as with Advance, and the values
  // of the frames that run are the same.
  void AdvanceSkipping(double seconds);
  // Runs the first frame of the grid whose time reaches NextWake, jumping over the frames
  // before it, as AdvanceSkipping would. Returns false, running nothing, when nothing will
  // happen without input.
  bool AdvanceToNextWake();
  // The frame clock in seconds since the engine started, and the last frame's duration.
  double Now() const { return now_; }
  double DeltaTime() const { return dt_; }
  std::uint64_t FrameCount() const { return frames_; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  // The earliest time at which anything will change by itself other than a tween moving along
  // its curve: now while a sequence waits for a frame or a condition or a tween has yet to
  // start, +infinity when everything waits for input.
  double NextWake() const;

  // Scenes. LoadScene takes effect at the end of the current frame (at once when called outside
  // a frame): the current scene's elements and managers are destroyed, then the new scene is
  // built, every manager wakes, then every manager starts.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  void LoadScene(const std::string& name);
  Scene* CurrentScene() const { return scene_.get(); }
  // How many scenes have been loaded so far: tells a new scene from the one before it.
  std::uint64_t SceneLoads() const { return sceneLoads_; }
  // Names pictures the current scene will show that its tree does not name yet (the faces of
  // the cards it will deal), so a window can decode them before they are needed. A picture
  // named again before it is taken is kept once: without a window to take them (headless, game
  // after game) the names stay as many as the pictures.
  void PreparePictures(std::vector<std::string> paths);
  // Names every picture under an element that is about to show (a popup as it opens).
  void PreparePicturesOf(Element& root);
  std::vector<std::string> TakePicturesToPrepare();
  // Elements kept alive across scene loads live under this root, drawn above the scene.
  Element* PersistentRoot() const { return persistentRoot_.get(); }

  // Program-lifetime objects, one per type, kept across scene loads (class-wide fields). A
  // manager keeps its class-wide fields, state that outlives the scene, in a nested struct
  // `Wide` held here: `engine.Global<GameStatsManager::Wide>()`.
  template <class T>
  T& Global() {
    // Each type gets a small number once per program, so finding its object is an index and
    // not a search: the managers reach their class-wide fields many times per frame.
    static const std::size_t slot = NextGlobalSlot();
    if (slot >= globals_.size()) globals_.resize(slot + 1);
    auto& held = globals_[slot];
    if (!held) {
      auto holder = std::make_shared<T>();
      held = std::shared_ptr<void>(holder, holder.get());
    }
    return *static_cast<T*>(held.get());
  }

  // Input: the topmost shown element that takes input under a canvas point.
  Element* HitTest(Vec2 canvasPoint) const;
  // A tap at a canvas point: presses the element that HitTest finds. Returns it, or null.
  Element* Tap(Vec2 canvasPoint);

  // Drawing: whether anything visible changed since the last ClearDirty.
  bool Dirty() const { return dirty_; }
  void MarkDirty() { dirty_ = true; }
  void ClearDirty() { dirty_ = false; }
  Vec2 ScreenSize() const { return screenSize_; }
  // A new screen: its canvas size and its pixels (zero: the canvas size, rounded).
  void SetScreenSize(Vec2 size, PixelSize pixels = {});
  PixelSize ScreenPixels() const { return screenPixels_; }
  // Whether the screen's height is more than the given fraction of its width, compared in whole
  // pixels so that a screen of exactly that shape is not taken for a taller one.
  bool ScreenTallerThan(int numerator, int denominator) const;

  TweenManager& Tweens() { return tweens_; }
  Scheduler& Sequences() { return scheduler_; }
  // Starts a timed sequence owned by an owner (cancelled with it).
  SequenceId Start(OwnerKey owner, Task task) { return scheduler_.Start(owner, std::move(task)); }
  // The random source every draw of the game comes from: the seeded generator, unless a test
  // has handed the engine a source of given draws (null goes back to the seeded one).
  Random& Rng() { return *rng_; }
  void UseRandom(Random* source) { rng_ = source ? source : &random_; }
  // The seed the engine was made with; side streams of randomness (the seats' avatars) derive
  // their own seeds from it so that they never shift the game's draws.
  std::uint64_t Seed() const { return seed_; }
  plat::Log& Log() { return log_; }
  SettingsStore& Store() { return *store_; }
  void ReplaceStore(std::unique_ptr<SettingsStore> store);
  DeviceClock& Clock() { return clock_; }
  Audio& Sound() { return *audio_; }
  Host& Platform() { return *host_; }
  Resources& Assets() { return resources_; }

  // Called by Element::Destroy: takes the element out of the tree (once no walk of the tree is
  // under way) and frees it at the end of the current or next frame.
  void QueueDestroy(Element* e);
  // Bracket a walk of the tree (Element::ForEach); elements destroyed meanwhile stay in place
  // until the walk ends.
  void BeginWalk() { ++walkDepth_; }
  void EndWalk();

 private:
  void RunFrame(double time);
  // Frames of kFrameTime lie on a grid, their times computed from their index so that a frame
  // has the same time however many frames before it were run or jumped over.
  void RunGridFrame(long index);
  double GridTime(long index) const { return gridBase_ + static_cast<double>(index) / 60.0; }
  static constexpr double kTweenEventMargin = 1e-4;
  void Bury(Element* e);
  void FlushDestroyed();
  void DoLoadScene(const std::string& name);

  double now_ = 0;
  double dt_ = 0;
  double gridBase_ = 0;
  long gridIndex_ = 0;
  std::uint64_t frames_ = 0;
  int targetFrameRate_ = 60;
  bool inFrame_ = false;
  bool dirty_ = true;
  Vec2 screenSize_;
  PixelSize screenPixels_;
  plat::Log log_;
  std::uint64_t seed_;
  Random random_;
  Random* rng_ = &random_;
  DeviceClock clock_;
  Resources resources_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Host> host_;
  TweenManager tweens_;
  Scheduler scheduler_;
  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Element> persistentRoot_;
  std::string pendingScene_;
  std::uint64_t sceneLoads_ = 0;
  void AnnouncePicture(const std::string& path);
  std::vector<std::string> picturesToPrepare_;       // in the order they were named
  std::unordered_set<std::string> picturesNamed_;    // the same, to find one
  std::vector<Element*> destroyQueue_;               // destroyed during a walk, still in the tree
  std::vector<std::unique_ptr<Element>> graveyard_;  // out of the tree, freed at frame end
  int walkDepth_ = 0;
  bool loading_ = false;
  static std::size_t NextGlobalSlot();
  std::vector<std::shared_ptr<void>> globals_;  // by the slot of their type
};

}  // namespace plat
