#pragma once

#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/secret_word/secret_word_scene_data.h"

namespace Velkor::Quillo::Domain {
class Categoria;
class Custo;
class Despesa;
class PowerUp;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class MainButtonController;
}

namespace Velkor::Quillo::Controller {

class CategoryHolderController;

/// Offers three categories for the secret word, and three others for coins.
class SecretWordCategorySelectionScene : public NavigableBaseScene<SecretWordCategorySelectionSceneData> {
    REFLECTED(SecretWordCategorySelectionScene);

public:
    Task<> DidLoad() override;
    Task<> DidAppear() override;
    Task<> OnOverlayExit() override;
    void OnBackClick() override { PopStack(); }

private:
    Task<> Initialize();
    void Build();
    void StartSceneAnimations();
    void SetSceneObjectsState(bool shown);
    void ShowSecretWordInfoModal();

    void TentaUtilizarPowerUp(const Ref<Domain::PowerUp>& powerUp);
    /// Null when the wallet falls short, and the player is then offered coins.
    Ref<Domain::Despesa> FazerDespesa(const Ref<Domain::Custo>& custo);
    /// Keeps asking until the server has the spending.
    Task<> SincronizarDespesas(Ref<Domain::Despesa> despesa, Action<> onSynchronised);
    void Redraw(const Ref<Domain::Custo>& custo);
    void OnShuffleComplete() { ChangeButtonsInteraction(true); }
    void ChangeButtonsInteraction(bool interactable);
    void UpdateCurrencies();
    void OpenSecretWordMatch(const Ref<Domain::Categoria>& categoria);

    Handle<GameObject> Content_;
    Handle<CategoryHolderController> CategoryHolderController_;
    Handle<Engine::MainButtonController> PowerUpButton_;
    Handle<GameObject> TitleText_;
    Handle<GameObject> TipText_;
    Handle<GameObject> GameModeLogo_;

    /// Null until it has loaded.
    Ref<Domain::SecretWordRodadaSetup> SecretWordRodadaSetup_;
};

}  // namespace Velkor::Quillo::Controller
