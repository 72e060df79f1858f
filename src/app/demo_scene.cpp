/*
 * Builds a fixed scene in code, with no asset files: shared white and checker textures first, then
 * the camera, the world objects and last the canvas with its elements. The scene registry is
 * handed the build function, and the helpers above it make one kind of object each. Positions come
 * from the constants in the header, whose pixel conversions hold only while the camera set up here
 * keeps its place and size. Both buttons write to one preference counter, which is how a test can
 * tell what was clicked.
 */
#include "app/demo_scene.h"

#include "platform/engine.h"

namespace app::demo {

namespace {

using namespace eng;

TexturePtr solidTexture(Color32 colour) {
  auto texture = std::make_shared<Texture>(4, 4);
  texture->name = "DemoSolid";
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) texture->setPixel(x, y, colour);
  }
  return texture;
}

TexturePtr checkerTexture() {
  auto texture = std::make_shared<Texture>(2, 2);
  texture->name = "DemoChecker";
  // Point filtering keeps the four texels as flat blocks; blending would leave few pixels with a
  // pure colour to compare.
  texture->filter = FilterMode::Point;
  texture->setPixel(0, 0, {255, 0, 0, 255});
  texture->setPixel(1, 0, {0, 255, 0, 255});
  texture->setPixel(0, 1, {0, 0, 255, 255});
  texture->setPixel(1, 1, {255, 255, 255, 255});
  return texture;
}

// The texture is white, so the tint alone decides the colour seen.
void addSprite(Engine& engine, const char* name, Vec2 at, Color colour, int order, const TexturePtr& white) {
  SceneObject& o = engine.create(name);
  o.localPosition = {at.x, at.y, 0};
  auto& sprite = o.add<SpriteRenderer>();
  sprite.sprite = makeSprite(white, 4);  // 4 texels per unit: 1 x 1 unit
  sprite.color = colour;
  sprite.sortingOrder = order;
}

SceneObject& addUi(Engine& engine, SceneObject& canvas, const char* name, Vec2 at) {
  SceneObject& o = engine.create(name, &canvas);
  o.localPosition = {at.x, at.y, 0};
  return o;
}

Image& addImage(SceneObject& o, Vec2 size, Color colour) {
  auto& image = o.add<Image>();
  image.size = size;
  image.color = colour;
  return image;
}

void build(Engine& engine) {
  const TexturePtr white = solidTexture({255, 255, 255, 255});

  SceneObject& cameraObject = engine.create("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.localPosition = {0, 0, -10};
  auto& camera = cameraObject.add<Camera>();
  // Half the visible height: 10 units over 1920 pixels gives the 192 pixels per unit that
  // worldPixel uses.
  camera.orthographicSize = 5;
  camera.background = {0.1f, 0.1f, 0.2f, 1};

  // The two overlap from x -1.5 to -1. The one created first has the higher order, so red there
  // shows that sorting order decides and not creation order.
  addSprite(engine, "FrontSprite", kFrontSprite, {1, 0, 0, 1}, 1, white);
  addSprite(engine, "BackSprite", kBackSprite, {0.2f, 0.4f, 1, 1}, 0, white);

  SceneObject& mesh = engine.create("MeshQuad");
  mesh.localPosition = {kMeshCentre.x, kMeshCentre.y, 0};
  mesh.add<MeshFilter>().sharedMesh = makeQuadMesh(2, 2);
  auto material = std::make_shared<Material>();
  material->name = "DemoMaterial";
  material->setTexture("_MainTex", checkerTexture());
  mesh.add<MeshRenderer>().material = material;

  SceneObject& line = engine.create("Line");
  auto& lineRenderer = line.add<LineRenderer>();
  lineRenderer.points = {{-2.5f, kLineY, 0}, {2.5f, kLineY, 0}};
  // A width of 0.25 units is 48 pixels, so around y = 1 the line covers screen rows 744 to 792.
  lineRenderer.startWidth = lineRenderer.endWidth = 0.25f;
  lineRenderer.startColor = lineRenderer.endColor = {1, 0.9f, 0, 1};

  SceneObject& sparkles = engine.create("Sparkles");
  sparkles.localPosition = {kParticles.x, kParticles.y, 0};
  auto& particles = sparkles.add<ParticleSystem>();
  particles.settings.sprite = makeSprite(white, 4);
  particles.settings.startColor = {1, 0.8f, 0.3f, 1};
  particles.settings.spreadDegrees = 180;
  particles.settings.speedMin = 0.3f;
  particles.settings.speedMax = 0.6f;
  particles.play();

  SceneObject& canvas = engine.create("Canvas");
  canvas.add<ScreenCanvas>();
  engine.create("EventSystem").add<EventSystem>();

  auto& title = addUi(engine, canvas, "Title", kTitle).add<Text>();
  title.size = {900, 120};
  title.text = "Loomshine";
  title.fontSize = 80;

  auto& half = addImage(addUi(engine, canvas, "HalfImage", kHalfImage), kUiSize, {0.1f, 0.8f, 0.2f, 1});
  half.fillMethod = Image::Fill::Horizontal;
  half.fillAmount = 0.5f;

  SceneObject& grey = addUi(engine, canvas, "GreyButton", kGreyButton);
  addImage(grey, kUiSize, {1, 1, 1, 1});
  auto& greyButton = grey.add<Button>();
  greyButton.interactable = false;
  // Adds 100 where the live button adds 1, so the sum tells them apart: one live click gives 1,
  // and 101 would mean the grey button had fired too.
  greyButton.addListener([&engine] { engine.prefs.addInt(kClicksKey, 100); });

  SceneObject& live = addUi(engine, canvas, "LiveButton", kLiveButton);
  addImage(live, kUiSize, {1, 0.55f, 0.1f, 1});
  live.add<Button>().addListener([&engine] { engine.prefs.addInt(kClicksKey, 1); });
  auto& label = engine.create("LiveLabel", &live).add<Text>();
  label.size = kUiSize;
  label.text = "Tap";
  label.fontSize = 56;
  label.color = {0.2f, 0.1f, 0.05f, 1};
}

}  // namespace

// Has to run before the program checks the name given with --scene, which is refused when it is
// not in the registry.
void registerScene() { SceneRegistry::add(kSceneName, build); }

}  // namespace app::demo
