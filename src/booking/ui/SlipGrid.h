#pragma once

#include <QTableView>

class SlipGridModel;

// The slip grid lstSlips of the slips step: the free slips in eight columns, rows 600 twips high
// with centred cells; a click, or Space on the current row, selects or deselects a row.
class SlipGrid : public QTableView {
    Q_OBJECT
public:
    explicit SlipGrid(QWidget* parent = nullptr);

    SlipGridModel* slipModel() const { return m_model; }

    // Header captions and column widths; column 0 takes whatever width the others leave.
    void DoSetupSlipGrid();
    // Toggles a data row, refusing a second selected row of the same slip. False when refused.
    bool toggleRow(int row);

signals:
    // The operator tried to select a slip that another selected row already holds.
    void slipAlreadySelected();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Space on a row does what a click does (Enter stays the wizard's Next).
    void keyPressEvent(QKeyEvent* event) override;

private:
    int twips(int value) const;
    void applyPaletteColours();
    // The view's selection follows the rows picked, for a screen reader's list of selected rows.
    void showPickedAsSelection();

    SlipGridModel* m_model;
};
