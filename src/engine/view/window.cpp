#include "engine/view/window.h"

#include <private/qquickwindow_p.h>

#include <QAnimationDriver>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <csignal>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/view/page_state.h"
#include "engine/view/raster_item.h"

namespace view {
namespace {

constexpr QSize kDefaultSize(450, 975);
// A stall, such as a dragged window, does not let the battle run on unseen.
constexpr float kLongestFrameSeconds = 0.1f;
constexpr int kSpareMs = 2;

Window* current = nullptr;
volatile std::sig_atomic_t askedToEnd = 0;

// Warnings about templates and pictures are faults of the game; those about the desktop around it are not.
void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QLatin1String category(context.category);
  if (type == QtFatalMsg && message.contains("platform plugin")) {
    std::fputs("The display cannot be opened.\n", stderr);
    std::_Exit(1);
  }
  if (!current && type != QtFatalMsg) return;
  if (type == QtDebugMsg || type == QtInfoMsg) {
    engine::LogInfo(message);
  } else if (category.startsWith(QLatin1String("qt.qpa")) || message.startsWith("QStandardPaths")) {
    engine::LogWarning(message);
  } else {
    engine::LogError(message);
  }
}

// Gives the gaps that closed pages and spent effects leave in the heap back to the system, every few seconds of
// drawing.
void TrimHeapNowAndThen() {
#ifdef __GLIBC__
  static QDeadlineTimer next;
  if (!next.hasExpired()) return;
  malloc_trim(0);
  next.setRemainingTime(2000);
#endif
}

void Redraw(QQuickItem* item) {
  if (auto* raster = qobject_cast<RasterItem*>(item)) raster->Redraw();
  for (QQuickItem* child : item->childItems()) Redraw(child);
}

}  // namespace

// Puts the templates' animations and timers on game time.
class AnimationClock : public QAnimationDriver {
 public:
  // Without an endless animation, Qt would time pauses and timers by the wall clock.
  AnimationClock() {
    install();
    endless_.setStartValue(0);
    endless_.setEndValue(1);
    endless_.setLoopCount(-1);
    endless_.start();
  }

  // Qt starts animations and fires timers through posted events, which must not wait for another frame.
  void Step() {
    for (int i = 0; i < 2; ++i) QCoreApplication::sendPostedEvents();
    seconds_ += engine::DeltaTime();
    advance();
    QCoreApplication::sendPostedEvents();
  }

  qint64 elapsed() const override { return std::llround(seconds_ * 1000); }

 private:
  QVariantAnimation endless_;
  double seconds_ = 0;
};

void PrepareDisplay(bool allowNone) {
  const bool none = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                    qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  if (none && !allowNone) throw engine::Error("There is no display to open the game's window on.");
  if (none) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  // On a desktop without a session bus, opening the sound device would fork from the sound thread to launch one. That
  // can hang for good, and the end of the game with it.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
      !QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus")) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  }
  qputenv("QSG_RENDER_LOOP", "basic");
#ifdef __GLIBC__
  // Left to itself, the allocator keeps the memory of large pictures after they are gone, and a reserve for each
  // thread.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  mallopt(M_TRIM_THRESHOLD, 2 << 20);
#endif
  // Texts and icons are drawn together only while they fit into one atlas, which Qt would size by the window.
  for (const char* side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) qputenv(side, "1024");
  qputenv("QML_NO_TOUCH_COMPRESSION", "1");
  qInstallMessageHandler(LogQtMessage);
}

Window::Window()
    : engine_(std::make_unique<QQmlEngine>()),
      animationClock_(std::make_unique<AnimationClock>()),
      canvas_(new QQuickItem(contentItem())) {
  current = this;
  for (const auto& registration : std::exchange(PendingRegistrations(), {})) registration();
  engine_->addImportPath(engine::ResourcePath({}));

  setTitle("Glimmercast");
  setColor(Qt::black);
  setMinimumSize(kDefaultSize / 2);
  canvas_->setTransformOrigin(QQuickItem::TopLeft);
  resize(kDefaultSize);
  FitCanvas();
  connect(this, &QWindow::widthChanged, this, &Window::FitCanvas);
  connect(this, &QWindow::heightChanged, this, &Window::FitCanvas);
  connect(this, &QQuickWindow::frameSwapped, TrimHeapNowAndThen);
  connect(this, &QQuickWindow::beforeSynchronizing,
          [this] { spareTime_.setRemainingTime(kSpareMs, Qt::PreciseTimer); });
}

Window::~Window() {
  delete canvas_;
  engine_.reset();
  current = nullptr;
}

Window& Window::Get() {
  if (!current) throw engine::Error("There is no window");
  return *current;
}

std::unique_ptr<QQuickItem> Window::NewLayer(qreal z) const {
  auto layer = std::make_unique<QQuickItem>();
  layer->setParentItem(canvas_);
  layer->setZ(z);
  layer->setSize(canvas_->size());
  connect(canvas_, &QQuickItem::heightChanged, layer.get(),
          [this, item = layer.get()] { item->setSize(canvas_->size()); });
  return layer;
}

qreal Window::PixelsPerUnit() const { return canvas_->scale() * effectiveDevicePixelRatio(); }

void Window::FitCanvas() {
  const qreal scale = std::min(width() / kCanvasWidth, height() / kLeastCanvasHeight);
  if (scale <= 0) return;
  // Less than a pixel too high is not worth a border.
  const qreal room = height() / scale;
  canvas_->setSize({kCanvasWidth, room < kMostCanvasHeight + 1 / scale ? room : kMostCanvasHeight});
  canvas_->setScale(scale);
  canvas_->setPosition(
      {std::round((width() - kCanvasWidth * scale) / 2), std::round((height() - canvas_->height() * scale) / 2)});
  canvas_->setClip(canvas_->x() > 1 || canvas_->y() > 1);
  Redraw(canvas_);
}

QQmlComponent& Window::Template(const QUrl& source) {
  if (source.isEmpty()) throw engine::Error("A template is missing");
  QQmlComponent*& component = templates_[source];
  if (!component) component = new QQmlComponent(engine_.get(), source, engine_.get());
  if (!component->isReady()) throw engine::Error(component->errorString().trimmed());
  return *component;
}

void Window::Preload(const QStringList& paths) {
  for (const QString& path : paths) {
    const QFileInfo place(engine::ResourcePath(path));
    for (const QFileInfo& file : place.isDir() ? QDir(place.filePath()).entryInfoList({"*.qml"}) : QList{place}) {
      const QUrl source = QUrl::fromLocalFile(file.filePath());
      if (!templates_.contains(source)) preloads_.append(source);
    }
  }
}

void Window::Animate() {
  // A hidden window has no stutter to avoid.
  if (isVisible() && !preloads_.isEmpty()) engine::Guarded([this] { Template(preloads_.takeFirst()); });
  animationClock_->Step();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  LayOut();
}

// Qt itself lays items out only on the way to drawing them, which a hidden window never does.
void Window::LayOut() { QQuickWindowPrivate::get(this)->polishItems(); }

bool Window::event(QEvent* event) {
  if (event->type() == QEvent::Close) {
    engine::Quit();
  } else if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
      if (!key->isAutoRepeat()) engine::PressBackKey();
      return true;
    }
  }
  return QQuickWindow::event(event);
}

void Window::FollowApplicationState() {
  const bool paused = visibility() == Minimized || QGuiApplication::applicationState() == Qt::ApplicationSuspended;
  if (std::exchange(paused_, paused) != paused) engine::SetApplicationPaused(paused);
}

int Window::Run() {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, [](int) { askedToEnd = 1; });
  resize(kDefaultSize * std::min(1.0, 0.92 * screen()->availableSize().height() / kDefaultSize.height()));
  show();

  QElapsedTimer clock;
  clock.start();
  double lastFrame = 0, nextFrame = 0;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  connect(this, &QWindow::visibilityChanged, &timer, [this] { FollowApplicationState(); });
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, &timer, [this] { FollowApplicationState(); });
  connect(&timer, &QTimer::timeout, this, [&] {
    const double now = clock.nsecsElapsed() / 1e9;
    if (askedToEnd) engine::Quit();
    // As on a phone, game time stands still while the player is away: a walk must not lead into an unseen battle.
    if (!engine::IsQuitting() && !paused_) engine::StepFrame(std::min<float>(now - lastFrame, kLongestFrameSeconds));
    if (engine::IsQuitting()) QCoreApplication::exit(engine::ExitCode());
    lastFrame = now;
    // A reply that woke the loop early leaves the next frame where it was.
    if (engine::IsHurried()) {
      nextFrame = now;
    } else if (now >= nextFrame) {
      nextFrame = std::max(nextFrame + engine::kFrameSeconds, now);
    }
    timer.start(std::max(1, static_cast<int>(nextFrame * 1000 - clock.elapsed())));
  });
  engine::SetReplyWaker([&timer] {
    QMetaObject::invokeMethod(
        &timer, [&timer] { timer.start(0); }, Qt::QueuedConnection);
  });
  timer.start(0);
  const int exitCode = QGuiApplication::exec();
  engine::SetReplyWaker({});
  return exitCode;
}

}  // namespace view
