#include "platform/engine.h"

#include <atomic>
#include <cmath>
#include <exception>

namespace plat {

// ---- Behaviour and scene ----------------------------------------------------------------------

Behaviour::Behaviour(Scene& scene) : scene_(scene), engine_(scene.GetEngine()) {}

Behaviour::~Behaviour() {
  engine_.Sequences().CancelOwner(this);
}

SequenceId Behaviour::StartSequence(Task task) {
  return engine_.Start(this, std::move(task));
}

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), root_(std::make_unique<Element>(&engine, "Canvas")) {
  root_->SetSize(engine.ScreenSize());
}

void Scene::Resized(Vec2 canvasSize) {
  // A relayout may add another one (a popup built late); those run from the next resize on.
  std::size_t n = resizers_.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto relayout = resizers_[i];
    relayout(canvasSize);
  }
}

Scene::~Scene() {
  // Later managers may lean on earlier ones, so they go first.
  while (!managers_.empty())
    managers_.pop_back();
  root_.reset();
}

// ---- Engine -----------------------------------------------------------------------------------

namespace {
PixelSize PixelsOf(Vec2 canvas, PixelSize pixels) {
  if (pixels.width > 0 && pixels.height > 0) return pixels;
  return {static_cast<int>(std::lround(canvas.x)), static_cast<int>(std::lround(canvas.y))};
}
}  // namespace

Engine::Engine(EngineConfig config)
    : screenSize_(config.screenSize),
      screenPixels_(PixelsOf(config.screenSize, config.screenPixels)),
      seed_(config.seed),
      random_(config.seed),
      resources_(config.assetRoot, &log_),
      store_(std::move(config.store)),
      audio_(std::move(config.audio)),
      host_(std::move(config.host)) {
  if (!store_) store_ = SettingsStore::InMemory(&log_);
  if (!audio_) audio_ = std::make_unique<Audio>();
  if (!host_) host_ = std::make_unique<Host>();
  persistentRoot_ = std::make_unique<Element>(this, "PersistentRoot");
  persistentRoot_->SetSize(screenSize_);
  scheduler_.SetErrorHandler([this](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      log_.Error(std::string("Sequence failed: ") + e.what());
    } catch (...) {
      log_.Error("Sequence failed with an unknown exception");
    }
  });
}

Engine::~Engine() {
  // Sequence frames may point at managers and elements, so they go first.
  scheduler_.CancelAll();
  tweens_.KillAll();
  scene_.reset();
  persistentRoot_.reset();
  graveyard_.clear();
}

void Engine::Frame(double dt) {
  if (dt == kFrameTime) {
    RunGridFrame(gridIndex_ + 1);
    return;
  }
  RunFrame(now_ + dt);
  // A frame of another length starts a new grid at its own time.
  gridBase_ = now_;
  gridIndex_ = 0;
}

void Engine::RunGridFrame(long index) {
  gridIndex_ = index;
  RunFrame(gridBase_ + static_cast<double>(index) / 60.0);
}

void Engine::RunFrame(double time) {
  struct FrameGuard {
    bool& flag;
    ~FrameGuard() { flag = false; }
  } guard{inFrame_};
  inFrame_ = true;
  ++frames_;
  dt_ = time - now_;
  now_ = time;
  scheduler_.BeginFrame(now_);
  tweens_.UpdateTo(now_);
  scheduler_.Update(now_);
  FlushDestroyed();
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    DoLoadScene(name);
    FlushDestroyed();
  }
}

namespace {
// The number of whole frames that cover a span; a hair of rounding does not add a frame.
long FramesFor(double seconds) {
  if (seconds <= 0) return 0;
  return static_cast<long>(std::ceil(seconds / Engine::kFrameTime - 1e-6));
}
}  // namespace

void Engine::Advance(double seconds) {
  long last = gridIndex_ + FramesFor(seconds);
  while (gridIndex_ < last)
    RunGridFrame(gridIndex_ + 1);
}

void Engine::AdvanceSkipping(double seconds) {
  long last = gridIndex_ + FramesFor(seconds);
  while (gridIndex_ < last) {
    long next = gridIndex_ + 1;
    double wake = NextWake();
    if (wake > GridTime(next) + 1e-9) {
      // Jump to the first frame Advance would run whose time reaches the wake.
      long target =
          std::isinf(wake) ? last : static_cast<long>(std::ceil((wake - gridBase_) * 60.0 - 1e-6));
      next = std::clamp(target, next, last);
    }
    RunGridFrame(next);
  }
}

bool Engine::AdvanceToNextWake() {
  double wake = NextWake();
  if (std::isinf(wake)) return false;
  long target = static_cast<long>(std::ceil((wake - gridBase_) * 60.0 - 1e-6));
  RunGridFrame(std::max(target, gridIndex_ + 1));
  return true;
}

double Engine::NextWake() const {
  if (!pendingScene_.empty()) return now_;
  // Tween events are taken a little early: a frame run too soon costs nothing, one run too
  // late would move a callback or a start value to another frame.
  double tween = tweens_.NextEvent() - kTweenEventMargin;
  return std::max(now_, std::min(tween, scheduler_.NextWake()));
}

std::size_t Engine::NextGlobalSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void Engine::AnnouncePicture(const std::string& path) {
  if (picturesNamed_.insert(path).second) picturesToPrepare_.push_back(path);
}

void Engine::PreparePictures(std::vector<std::string> paths) {
  for (const std::string& p : paths)
    AnnouncePicture(p);
}

void Engine::PreparePicturesOf(Element& root) {
  root.ForEach([this](Element& e) {
    if (e.HasImage() && !e.Sprite().empty()) AnnouncePicture(e.Sprite());
  });
}

std::vector<std::string> Engine::TakePicturesToPrepare() {
  picturesNamed_.clear();
  return std::move(picturesToPrepare_);
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
  // Inside a frame, a sequence or another load, tearing the scene down now would pull it from
  // under the running code: the load waits for the end of the frame.
  if (inFrame_ || loading_ || Scheduler::Current() != nullptr) {
    pendingScene_ = name;
    return;
  }
  DoLoadScene(name);
  FlushDestroyed();
}

void Engine::DoLoadScene(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    log_.Error("Unknown scene: " + name);
    return;
  }
  loading_ = true;
  if (scene_) {
    for (auto& m : scene_->managers_)
      scheduler_.CancelOwner(m.get());
    scene_->root_->Destroy();
    scene_.reset();
  }
  // Pictures announced for the scene before are no longer wanted.
  picturesToPrepare_.clear();
  picturesNamed_.clear();
  scene_ = std::make_unique<Scene>(*this, name);
  ++sceneLoads_;
  SceneBuilder builder = it->second;
  builder(*scene_);
  Scene& scene = *scene_;
  // Every manager is awake before any starts, so Start may rely on every peer being awake.
  for (std::size_t i = 0; i < scene.managers_.size(); ++i)
    scene.managers_[i]->Awake();
  for (std::size_t i = 0; i < scene.managers_.size(); ++i)
    scene.managers_[i]->Start();
  loading_ = false;
  MarkDirty();
}

namespace {
Element* HitIn(Element* e, Vec2 p) {
  if (!e->ActiveSelf() || e->IsDestroyed()) return nullptr;
  // Children are drawn over their parent, the last one on top, so they are asked first.
  for (int i = e->ChildCount() - 1; i >= 0; --i)
    if (Element* hit = HitIn(e->Child(i), p)) return hit;
  if (e->TakesInput() && e->Contains(p)) return e;
  return nullptr;
}
}  // namespace

Element* Engine::HitTest(Vec2 canvasPoint) const {
  if (Element* hit = HitIn(persistentRoot_.get(), canvasPoint)) return hit;
  if (scene_) return HitIn(scene_->Root(), canvasPoint);
  return nullptr;
}

Element* Engine::Tap(Vec2 canvasPoint) {
  Element* hit = HitTest(canvasPoint);
  if (!hit) return nullptr;
  // A button that is not interactable still takes the tap, so nothing below it is pressed.
  if (hit->HasButton()) hit->Click();
  if (hit->HasTouch()) hit->Touch();
  return hit;
}

bool Engine::ScreenTallerThan(int numerator, int denominator) const {
  if (screenPixels_.width <= 0 || denominator <= 0) return false;
  return static_cast<long long>(screenPixels_.height) * denominator >
         static_cast<long long>(screenPixels_.width) * numerator;
}

void Engine::SetScreenSize(Vec2 size, PixelSize pixels) {
  bool changed = size.x != screenSize_.x || size.y != screenSize_.y;
  screenSize_ = size;
  screenPixels_ = PixelsOf(size, pixels);
  persistentRoot_->SetSize(size);
  if (scene_) scene_->Root()->SetSize(size);
  if (changed && scene_ && !loading_) scene_->Resized(size);
  MarkDirty();
}

void Engine::ReplaceStore(std::unique_ptr<SettingsStore> store) {
  store_ = store ? std::move(store) : SettingsStore::InMemory(&log_);
}

void Engine::QueueDestroy(Element* e) {
  if (walkDepth_ > 0) {
    destroyQueue_.push_back(e);
  } else {
    Bury(e);
  }
}

void Engine::EndWalk() {
  if (--walkDepth_ > 0) return;
  // Elements destroyed during the walk leave the tree now, children before their ancestors.
  auto queue = std::move(destroyQueue_);
  destroyQueue_.clear();
  for (Element* e : queue)
    Bury(e);
}

void Engine::Bury(Element* e) {
  // A root is owned by its scene or by the engine, which free it themselves.
  if (!e->Parent()) return;
  graveyard_.push_back(e->DetachFromParent());
}

void Engine::FlushDestroyed() {
  // Freed here, at the end of a frame, where no sequence or tween is using them.
  graveyard_.clear();
}

}  // namespace plat
