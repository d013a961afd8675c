/*
 * Sets a figure up and switches its looks between 3D models, 2D icon and back flag. onCreate
 * gathers the components and scales the tuning. onFirstFrame then either hides the icon and flag
 * of an arena copy or severed part, or subscribes to the board's 2D button and the flag switch,
 * whose handlers change the looks from then on.
 */
#include "figures/figure_mover.h"

#include "figures/figure_fatality.h"
#include "figures/figure_sprite_controller.h"
#include "match/chess_board_script.h"
#include "match/flag_switch.h"
#include "match/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_view.h"

namespace kestrava {

const char* figureMover::nameOf(FigureType type) {
    constexpr std::array names{"Pawn", "Rook", "Knight", "Bishop", "Queen", "King", "Ninja", "Samurai"};
    // The enum starts at 1, so Pawn maps to index 0; a value outside it throws.
    return names.at(static_cast<std::size_t>(type) - 1);
}

void figureMover::onCreate() {
    startRotation = object().localEuler();
    _anim = object().get<kestrava::Animator>();
    _fatalitys = object().getAll<FigureFatality>();
    _currentTargetHolder = {};
    _targetFigure = {};
    // A mounted figure's flag is on its rider, further down than the rig root's own children.
    if (const Ref<SceneObject> root = rigRoot(); root && !_flag) _flag = root->findDescendant(flagName);

    // With a world scale of 2, a moveSpeed of 1.2 becomes 2.4 and a minDistance of 0.95 becomes
    // 1.9. The flag travels with the scaled values, which keeps a copy from doubling them again.
    if (!std::exchange(tuningScaled, true)) {
        for (float* length : {&moveSpeed, &runSpeed, &minDistance}) *length *= object().worldScale().x;
    }
    // Off until StartFatalityDie turns them on for a dying figure.
    for (const Ref<Collider>& collider : object().getAllInTree<Collider>(Include::Inactive))
        collider->setEnabled(false);
    if (!cgChessBoardScript) cgChessBoardScript = findComponent<kestrava::cgChessBoardScript>();
    if (cgChessBoardScript && !_flagSwitch) _flagSwitch = findComponent<FlagSwitch>(Include::Inactive);
}

void figureMover::onFirstFrame() {
    if (!cgChessBoardScript || !_flagSwitch) return;
    // Returns before subscribing, so a later flag or 2D switch cannot bring the icon back on a
    // copy. SetInFatality therefore has to be called before the first frame.
    if (_inFatality || object().tag == severedTag) {
        showSprite(false);
        return HideFlag();
    }

    _flagSwitch->flagSwitched.add(this, &figureMover::OnFlagSwitched);
    cgChessBoardScript->button2DClicked.add(this, &figureMover::OnButton2DClicked);
    if (cgChessBoardScript->Is2D()) {
        SetActiveFigure2D(true, true);
    } else {
        OnFlagSwitched(_flagSwitch->FlagType());
        if (_flagSwitch->FlagType() == FlagType::Flag3D) ShowFlag();
    }
    Update2DFigure();
}

Ref<SceneObject> figureMover::rigRoot() const {
    constexpr const char* rootName = "Root_M";
    Ref<SceneObject> root = object().findChild(rootName);
    if (root) return root;
    for (const auto& animator : object().getAllInTree<kestrava::Animator>(Include::Inactive)) {
        // There is no break: a later animator's root replaces an earlier one.
        if (const Ref<SceneObject> found = animator->object().findChild(rootName)) root = found;
    }
    return root;
}

void figureMover::animate(AnimationKey parameter, bool value) {
    // Looked up anew, since a figure is told its stance before it is created and a ragdoll has lost its animator.
    if (const auto animator = object().get<kestrava::Animator>()) animator->setBool(parameter, value);
}

void figureMover::SetBattleMode(bool battle) {
    animate(FigureKeys::battle, battle);
}

void figureMover::showSprite(bool shown) {
    if (figure2D) figure2D->setEnabled(shown);
}

void figureMover::SetActiveFigure2D(bool show2D, bool alsoModels) {
    showSprite(show2D);
    if (!alsoModels) return;
    for (const Ref<SceneObject>& model : model3D) setActive(model, !show2D);
    if (const auto icon = figure2D ? figure2D->object().get<FigureSpriteController>() : nullptr) icon->standIn(show2D);
}

void figureMover::OnFlagSwitched(FlagType type) {
    showSprite(type == FlagType::On);
}

void figureMover::SetFlag(Ref<SceneObject> flag) {
    _flag = flag;
    HideFlag();
}

void figureMover::ShowFlag() {
    setActive(_flag, true);
}

void figureMover::HideFlag() {
    setActive(_flag, false);
}

void figureMover::RemoveFlag() {
    HideFlag();
    if (_flag) _flag->destroy();
}

void figureMover::SetupRotation(float x, float y, float z) {
    object().setLocalEuler({x, y, z});
    // Read back from the object, and restored by arrive after a walk has turned the figure.
    startRotation = object().localEuler();
}

void figureMover::ShowCharacter() {
    // In the 2D view the models have to stay hidden, even when a capture ends.
    if (GameManager::In2dView) return;
    for (const Ref<SceneObject>& child : object().children()) child->setActive(true);
}

void figureMover::Update2DFigure() {
    if (!figure2D || !cgChessBoardScript) return;
    SceneObject& sprite = figure2D->object();
    sprite.lookAt(sprite.position() + cgChessBoardScript->ForwardDirection() * (GameManager::WhiteSide ? 1.f : -1.f));
    // The quarter turn has to follow lookAt, which sets the rotation anew and would undo it.
    sprite.rotate({90, 0, 0});
}

} // namespace kestrava
