#pragma once

#include <string>
#include <vector>

#include "quillo/domain/drawing/rodada_conteudo.h"

namespace Velkor::Quillo::Domain {

class Despesa;
class RodadaJogavel;

/// Hears which categories a set-up showed, with the code of their language.
using ShownCategoriesCallback = Action<const std::string&, const std::vector<Ref<Categoria>>&>;

/// The first round of a new match while the player chooses its categories and spins for its letter.
class RodadaSetup {
public:
    static constexpr int CategoriesPerRound = 5;

    /// Draws the first categories at once.
    RodadaSetup(Ref<Domain::RodadaConteudo> rodadaConteudo, int roundNumber, int playerLevel, bool considerPlayerLevel,
                ShownCategoriesCallback updateInfoCategorias, bool tutorial, DificuldadeCategoria dificuldade);

    bool PowerupsEnabled() const { return !Tutorial; }

    std::vector<Ref<Categoria>> SortearTodasCategorias();
    /// Replaces one of the chosen categories where it stands, and returns the new one.
    Ref<Categoria> RessortearCategoria(Ref<Categoria> categoria);
    /// The letter for the roulette to land on; it counts only once it is set.
    std::string SortearLetra() { return RodadaConteudo->GetLetra(); }
    /// Landing on the same letter twice makes the next spin free.
    void SetCurrentLetter(const std::string& letra);

    void AdicionarDespesa(Ref<Despesa> despesa) { Despesas.push_back(std::move(despesa)); }
    /// For spendings that have reached the server on their own, and must not travel with the round again.
    void LimparDespesas() { Despesas.clear(); }

    /// Reports the categories shown and makes the round to play.
    Ref<RodadaJogavel> ConcluirRoundSetup();

    Ref<Domain::RodadaConteudo> RodadaConteudo;
    std::vector<Ref<Categoria>> CategoriasEscolhidas;
    /// All that were shown, the replaced ones too.
    std::vector<Ref<Categoria>> CategoriasVistas;
    std::vector<Ref<Despesa>> Despesas;
    std::string Letra;
    int Numero;
    bool NextRespinFree = false;
    bool Tutorial;
    /// Unknown unless a difficulty is forced.
    DificuldadeCategoria Dificuldade;

private:
    ShownCategoriesCallback UpdateInfoCategorias_;
    int PlayerLevel_;
    bool ConsiderPlayerLevel_;
};

/// Makes set-ups. Ordinary matches start from fresh pools; only a forced difficulty carries them on to the next match.
class RodadaSetupHandler {
public:
    Ref<RodadaSetup> CreateRodadaSetup(Ref<ILanguage> language, Ref<LanguageContent> languageContent,
                                       Ref<LocalCategoryInfoMap> categoriesLocalInfo, LetterSource getShuffledLetters,
                                       ShownCategoriesCallback updateInfoLocalCategorias, int roundNumber,
                                       int playerLevel, bool considerPlayerLevel, bool tutorial,
                                       DificuldadeCategoria dificuldade);

private:
    Ref<RodadaConteudo> RodadaConteudo_;
};

using IRodadaSetup = RodadaSetup;
using IRodadaSetupHandler = RodadaSetupHandler;

}  // namespace Velkor::Quillo::Domain
