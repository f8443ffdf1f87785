#pragma once

#include "engine/Node.h"

namespace tavolux {

// What the vs-computer and the pass-and-play panel have in common.
class SetUpPanel {
public:
    // True for the classic rules, false for the Spanish ones.
    void ModeSelected(bool isMode) const;

protected:
    explicit SetUpPanel(Node root) : panel(std::move(root)) {}

    // Pops the panel in, with its variant, start and back buttons bound.
    void Show(const Node::Handler& start, const Node::Handler& back) const;
    void StartMatch() const;
    void ReturnToMenu() const;

    const Node panel;
};

}  // namespace tavolux
