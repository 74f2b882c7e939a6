#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace ms::toolkit {

/// A captioned box of radio items in one column, exactly one selected.
///
/// clicked() is emitted whenever the selection changes, by a user's click on another item
/// or by setItemIndex() from code; selecting the item already selected emits nothing.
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

private:
    void layoutItems();
    void tabToSelection();

    QButtonGroup buttons_;
};

} // namespace ms::toolkit
