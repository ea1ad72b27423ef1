import type { PageContext } from './pageContext';

export type DashboardPageProps = Pick<PageContext, 'store' | 'learner' | 'navigateTo' | 'openLesson'>;

export function DashboardPage({ store }: DashboardPageProps) {
  return (
    <section class="sectionhead">
      <div>
        <h2>Welcome back</h2>
        <p>A snapshot of your customer service program at {store.business}.</p>
      </div>
    </section>
  );
}
