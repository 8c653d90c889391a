#pragma once

#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

/// A cost in an answer, or a spending in a request.
struct Custo : IApiModel, IDataModel {
    REFLECTED(Custo);
    Custo() = default;
    /// Throws for a spending of lives, which has no kind of cost.
    explicit Custo(const Ref<Domain::Despesa>& despesa);
    Ref<Domain::Custo> ToDomain() const;

    Domain::CustoType Tipo{};
    int Valor = 0;
};

/// The spendings as a request carries them.
std::vector<Ref<Custo>> ToCustos(const std::vector<Ref<Domain::Despesa>>& despesas);

}  // namespace Velkor::Quillo::Service::Model::Response
