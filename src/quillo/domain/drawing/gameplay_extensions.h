#pragma once

#include <string>
#include <vector>

#include "quillo/domain/content/language_content.h"
#include "quillo/domain/drawing/categories_config.h"

namespace Velkor::Quillo::Domain::GameplayExtensions {

std::vector<Ref<Categoria>> ShuffleDeCategorias(std::vector<Ref<Categoria>> categorias);

/// The recently unlocked categories, then the others drawn one by one by their current weights. A category whose weight
/// rounds to 0 is left out, and of those that share a name only the first appears.
std::vector<Ref<Categoria>> ShuffleDeCategoriasComPeso(const std::vector<Ref<Categoria>>& allCategories,
                                                       const Ref<LocalCategoryInfoMap>& categoriesLocalInfo);

/// Heavier letters tend to come first; those of weight 0 come last, in the given order.
std::vector<std::string> ShuffleDeLetrasComPeso(const std::vector<Ref<PesoPorLetra>>& letrasComPeso);

}  // namespace Velkor::Quillo::Domain::GameplayExtensions
