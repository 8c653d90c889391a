#include "quillo/service/model/custo/custo.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

namespace {

Domain::CustoType CostTypeOf(Domain::DespesaType type) {
    switch (type) {
        case Domain::DespesaType::Free:
            return Domain::CustoType::Free;
        case Domain::DespesaType::Coins:
            return Domain::CustoType::Coins;
        case Domain::DespesaType::Gems:
            return Domain::CustoType::Gems;
        case Domain::DespesaType::Ad:
            return Domain::CustoType::Ad;
        default:
            throw ArgumentOutOfRangeError("A spending of " + EnumName(type) + " cannot be sent as a cost");
    }
}

}  // namespace

FIELD_TABLE(Custo, (), Tipo, Valor);

Custo::Custo(const Ref<Domain::Despesa>& despesa)
    : Tipo(CostTypeOf(NotNull(despesa, "despesa")->DespesaType)), Valor(despesa->ValorGasto()) {}

Ref<Domain::Custo> Custo::ToDomain() const {
    return New<Domain::Custo>(Tipo, Valor);
}

std::vector<Ref<Custo>> ToCustos(const std::vector<Ref<Domain::Despesa>>& despesas) {
    return Lists::Select(despesas, [](const Ref<Domain::Despesa>& despesa) { return New<Custo>(despesa); });
}

}  // namespace Velkor::Quillo::Service::Model::Response
