#include "devserver/DevServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "platform/bundles/BundleManifest.h"

namespace devserver {

using httplib::Request;
using httplib::Response;

struct DevServer::Listener {
    httplib::Server server;
    std::mutex mutex;
    /// By method and path.
    std::map<std::pair<std::string, std::string>, httplib::Server::Handler> routes;
    std::thread thread;

    void route(const std::string& method, const std::string& path,
               httplib::Server::Handler handler) {
        const std::lock_guard lock(mutex);
        routes[{method, path}] = std::move(handler);
    }

    void dispatch(const Request& request, Response& response) {
        const std::lock_guard lock(mutex);
        const auto found = routes.find({request.method, request.path});
        if (found == routes.end()) {
            response.status = 404;
            return;
        }
        try {
            found->second(request, response);
        } catch (const std::exception& error) {
            response.status = 400;
            response.set_content(error.what(), "text/plain");
        }
    }

    /// Returns the port, or -1.
    int bind(const std::string& host, int port) {
        // The library's own options would let two servers share a port.
        server.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        if (port == 0) return server.bind_to_any_port(host);
        return server.bind_to_port(host, port) ? port : -1;
    }
};

DevServer::DevServer(int port) : listener_(std::make_unique<Listener>()) {
    const std::string host = "127.0.0.1";
    httplib::Server& server = listener_->server;
    const auto dispatch = std::bind_front(&Listener::dispatch, listener_.get());
    server.Get(".*", dispatch).Post(".*", httplib::Server::Handler(dispatch));
    server.set_payload_max_length(1 << 20);
    // An idle connection would hold up the server's end.
    server.set_keep_alive_max_count(1);

    const int bound = listener_->bind(host, port);
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    url_ = "http://" + host + ":" + std::to_string(bound);
    listener_->thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop that comes before the start is lost.
    while (!server.is_running()) std::this_thread::yield();
}

DevServer::~DevServer() {
    listener_->server.stop();
    listener_->thread.join();
}

void DevServer::serve(const std::string& path, std::string bytes, std::string contentType) {
    listener_->route(
        "GET", path,
        [bytes = std::move(bytes), type = std::move(contentType)](
            const Request&, Response& response) { response.set_content(bytes, type); });
}

void DevServer::answerPosts(const std::string& path,
                            std::function<std::string(const std::string&)> answer) {
    listener_->route("POST", path,
                     [answer = std::move(answer)](const Request& request, Response& response) {
                         response.set_content(answer(request.body), "application/json");
                     });
}

void DevServer::redirect(const std::string& path, std::string location) {
    listener_->route("GET", path, [to = std::move(location)](const Request&, Response& response) {
        response.set_redirect(to);
    });
}

void DevServer::serveBundles(const std::string& folder, const std::vector<BundleSource>& bundles) {
    using platform::BundleManifest;
    BundleManifest manifest;
    for (auto [name, files, dependencies] : bundles) {
        for (auto& [file, bytes] : files) {
            if (remakePicture && file.ends_with(".png")) bytes = remakePicture(bytes);
        }
        std::string zip = platform::packBundle(files);
        manifest.bundles.push_back({name, platform::bundleHash(zip), dependencies});
        serve(fmt::format("{}/{}", folder, name), std::move(zip));
    }
    const std::string manifestFile = std::string(BundleManifest::assetName) + ".json";
    serve(folder + folder.substr(folder.rfind('/')),
          platform::packBundle({{manifestFile, nlohmann::json(manifest).dump()}}));
}

}  // namespace devserver
