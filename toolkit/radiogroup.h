#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace ms::toolkit {

/// A captioned box of radio items in one column, exactly one selected.
///
/// clicked() is emitted whenever the selection changes, by a user's click on another item
/// or by setItemIndex() from code; selecting the item already selected emits nothing.
///
/// Keyboard: Tab enters the group at its selected item; the four arrow keys move the focus
/// and the selection to the previous (Up, Left) or next (Down, Right) item, from the last
/// item round to the first and back. A disabled group still shows its selected item.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    /// The description's selection, `selected`, is set without emitting clicked().
    RadioGroup(const QString& caption, const QStringList& items, int selected,
               QWidget* parent = nullptr);

    int itemIndex() const { return buttons_.checkedId(); }
    void setItemIndex(int index);
    QAbstractButton* item(int index) const { return buttons_.button(index); }
    int count() const { return static_cast<int>(buttons_.buttons().size()); }

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutItems();
    void tabToSelection();
    void selectByArrow(int from, int step);

    QButtonGroup buttons_;
};

} // namespace ms::toolkit
