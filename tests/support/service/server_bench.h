#pragma once

#include <gmock/gmock.h>

#include <string>
#include <type_traits>
#include <vector>

#include "quillo/service/service_types.h"
#include "server/local_server.h"
#include "support/service/tracker_fixture.h"
#include "support/tamsel/service_bench.h"

namespace Velkor::Quillo::Service {

/// Services on a bench against the real local server, with a sink that records the analytics events they send.
class ServerBench : public testing::Test {
protected:
    template <class Interface>
    Ref<Interface> Get() const {
        return Bench.App->GetService<Interface>();
    }
    /// The data of an operation that must succeed.
    template <class T>
    T Data(const Task<ServiceResponse<T>>& operation) {
        const auto response = Bench.Await(operation);
        if (!response.Ok) throw InvalidOperationError(FailureOf(response));
        if constexpr (!std::is_void_v<T>) return response.Data;
    }
    template <class T>
    bool Fails(const Task<ServiceResponse<T>>& operation) {
        return !Bench.Await(operation).Ok;
    }

    /// Runs one of the server's switches, and gives its answer; one that the server refuses throws.
    std::string Switch(const std::string& line);
    /// Whether the server has been called there, with these texts in the body, since the last `forget`.
    bool Called(const std::string& route, std::vector<std::string> texts = {});
    /// The names of the analytics events since the last call.
    std::vector<std::string> Tracked();

    Velkor::Server::LocalServer Server{{.Seed = 1}};
    Testing::ServiceBench Bench{Server.BaseUrl()};
    Ref<RecordingSink> Sink = New<RecordingSink>();

private:
    static std::string FailureOf(const ServiceResponse<>& response);
};

}  // namespace Velkor::Quillo::Service
